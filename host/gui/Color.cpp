#include "vyhost/gui/Color.h"

#include "vyhost/array/ClassDispatch.h"

namespace gui_objects {

Color4b Color4d::asColor4b() const {
    const auto byte = [](double component) {
        return matrix::saturateCast<std::uint8_t>(component * 255);
    };
    return {byte(getRed()), byte(getGreen()), byte(getBlue()), byte(getAlpha())};
}

}  // namespace gui_objects
