#include "vyhost/gui/BoundingVolume.h"

#include <numeric>

namespace gui_objects {

BoundingVolume::BoundingVolume(const Point3d& minimum, const Point3d& maximum)
    : minimum_(minimum), maximum_(maximum) {
    if (getXWidth() < 0 || getYWidth() < 0 || getZWidth() < 0) throw InvalidWidthException();
}

Point3d BoundingVolume::getCenter() const {
    return {std::midpoint(getXMin(), getXMax()), std::midpoint(getYMin(), getYMax()),
            std::midpoint(getZMin(), getZMax())};
}

}  // namespace gui_objects
