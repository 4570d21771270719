/*
 * Describes colour and alignment arrays as lists of accepted forms. In the first type the row
 * count and the class tell the forms apart: four rows of uint8, or one or two rows of single.
 */
#include "vydatatypes/shaped/PrimitiveColors.h"

#include "array/ShapedDefinition.h"

namespace graphics::datatype {

// clang-format off

VY_DEFINE_SHAPED_TYPE(PrimitiveColorData,
    (.ownClass = qaUINT8_CLASS, .emptyShape = {4, 0}),
    (isTruecolor, .rows = 4, .classes = qaUINT8_CLASS),
    (isColormapped, .rows = 1, .classes = qaSINGLE_CLASS,
     .elements = finiteElements, .scan = Scan::OnlyRightShape),
    (isTexturemapped2d, .rows = 2, .classes = qaSINGLE_CLASS,
     .elements = finiteElements, .scan = Scan::OnlyRightShape));

VY_DEFINE_SHAPED_TYPE(PrimitiveRGBAData,
    (.ownClass = qaUINT8_CLASS, .emptyShape = {4, 0}),
    (isTruecolor, .rows = 4, .classes = qaUINT8_CLASS));

// The column count is fixed too, so a 4-by-1 uint8 array fits and a 4-by-2 one does not. Unlike
// the two types above, it sets no empty shape.
VY_DEFINE_SHAPED_TYPE(PrimitiveRGBAScalar,
    (.ownClass = qaUINT8_CLASS),
    (isTruecolor, .rows = 4, .columns = 1, .classes = qaUINT8_CLASS));

VY_DEFINE_SHAPED_TYPE(PrimitiveAlignmentData,
    (.ownClass = qaSINGLE_CLASS, .asRow = AsRow::UnlessEmpty),
    (isAlignmentData, .shape = Shape::Vector, .classes = qaSINGLE_CLASS,
     .elements = finiteElements, .scan = Scan::OnlyRightShape));

// clang-format on

}  // namespace graphics::datatype
