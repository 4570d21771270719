/*
 * Defines an array type for a row, a column or a single value, with finite numeric or logical
 * elements. The three alternatives differ only in which dimensions are fixed at 1, so their other
 * settings should be changed together. A 1-by-1 array fits the dimensions of all three.
 */
#include "vydatatypes/shaped/ImageXYData.h"

#include "array/ShapedDefinition.h"
#include "java/ValueTester.h"

namespace graphics::datatype {

// clang-format off

VY_DEFINE_SHAPED_TYPE(ImageXYData,
    (.defaultText = "[1 64]"),
    (isRowVector, .rows = 1, .classes = numericOrLogical,
     .sparse = Sparse::Scanned, .complex = Complex::Accepted, .elements = finiteElements),
    (isColumnVector, .columns = 1, .classes = numericOrLogical,
     .sparse = Sparse::Scanned, .complex = Complex::Accepted, .elements = finiteElements),
    (isScalarValue, .rows = 1, .columns = 1, .classes = numericOrLogical,
     .sparse = Sparse::Scanned, .complex = Complex::Accepted, .elements = finiteElements));

// clang-format on

VY_JAVA_TESTER(ImageXYData, new ImageXYData,
               ShapedArrayJavaConverter(ImageXYDataDataType::getType(),
                                        ImageXYDataDataType::getDataTypeName()));
VY_JAVA_TEXT_TESTER(ImageXYData);

}  // namespace graphics::datatype
