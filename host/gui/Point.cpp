#include "vyhost/gui/Point.h"

#include <cmath>

#include "gui/Numbers.h"

namespace gui_objects {

Point2i Point2d::asPoint2i() const {
    return {checkedInt32(std::trunc(x_)), checkedInt32(std::trunc(y_))};
}

}  // namespace gui_objects
