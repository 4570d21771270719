#include "vyhost/gui/Color.h"

#include "gui/Numbers.h"

namespace gui_objects {

Color4b Color4d::asColor4b() const {
    const auto byte = [](double component) {
        return roundAndSaturate<std::uint8_t>(component * 255);
    };
    return {byte(getRed()), byte(getGreen()), byte(getBlue()), byte(getAlpha())};
}

}  // namespace gui_objects
