#include "vydatatypes/layout/AxesView.h"

#include "array/ShapedDefinition.h"

namespace graphics::datatype {

// clang-format off

VY_DEFINE_SHAPED_TYPE(AxesView,
    (),
    (isHorizontalView, .rows = 1, .columns = 2, .classes = qaDOUBLE_CLASS,
     .elements = finiteElements, .scan = Scan::OnlyRightShape),
    (isVerticalView, .rows = 2, .columns = 1, .classes = qaDOUBLE_CLASS,
     .elements = finiteElements, .scan = Scan::OnlyRightShape));

// clang-format on

}  // namespace graphics::datatype
