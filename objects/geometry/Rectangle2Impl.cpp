#include <array>

#include "vydatatypes/geometry/Boxes.h"
#include "vyhost/gui/NumericParsers.h"

#include "frame/TypeDefinition.h"
#include "geometry/FixedErrors.h"
#include "geometry/FixedSize.h"
#include "java/JavaInput.h"
#include "java/JavaOutput.h"
#include "java/ValueTester.h"

VY_MESSAGE_KEY(NORVIX::datatypes::Rectangle2DataType, ArrayClass,
               "NORVIX:datatypes:Rectangle2DataType:ArrayClass", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::Rectangle2DataType, ArrayNull,
               "NORVIX:datatypes:Rectangle2DataType:ArrayNull", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::Rectangle2DataType, ArrayShape,
               "NORVIX:datatypes:Rectangle2DataType:ArrayShape", 0);

namespace graphics::datatype {
namespace {

namespace keys = NORVIX::datatypes::Rectangle2DataType;
using gui_objects::Rectangle2i;

constexpr FixedArrayForm arrayForm{
    .count = 4,
    .shape = FixedShape::row,
    .wrongClass = hooked<keys::ArrayClass>,
    .wrongShape = hooked<keys::ArrayShape>,
    .noData = hooked<keys::ArrayNull>,
};

/// Corners that are no 32-bit integers, from any form, are of the wrong class.
std::array<std::int32_t, 4> corners(std::span<const double, 4> numbers) {
    std::array<std::int32_t, 4> whole;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        whole[i] = truncateToInt32(numbers[i], hooked<keys::ArrayClass>);
    }
    return whole;
}

std::array<std::int32_t, 4> corners(const Rectangle2i& rectangle) {
    return {rectangle.getXMin(), rectangle.getYMin(), rectangle.getXMax(), rectangle.getYMax()};
}

/// For the text and Java forms: crossed corners raise the inset's RectangleCrossedPointsException.
Rectangle2i* createGuarded(std::span<const double, 4> numbers) {
    const std::array<std::int32_t, 4> whole = corners(numbers);
    try {
        return new Rectangle2i(whole[0], whole[1], whole[2], whole[3]);
    } catch (const gui_objects::RectangleCrossedPointsException&) {
        throwError<NORVIX::InsetDataType::RectangleCrossedPointsException>();
    }
}

/// Goes as x, y, width and height; a rectangle too wide for that raises the host's
/// `IntOverflowException`.
class Rectangle2JavaConverter : public AbstractJavaConverter {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override {
        if (value.isNull()) return nullptr;
        const Rectangle2i& rectangle = *value.as<const Rectangle2i>();
        const int width = rectangle.getWidth(), height = rectangle.getHeight();
        return JavaOutput(getEnv())
            .newObject(javaClass, "(IIII)V",
                       {rectangle.getXMin(), rectangle.getYMin(), width, height})
            .release();
    }

    ovos::OvoValue from(ovos::OvoValue object) const override {
        requireJavaObject(javaObjectOf(object), "Rectangle2");
        const JavaInput input(getEnv(), javaObjectOf(object), javaClass);
        std::array<double, 4> numbers;
        const char* const methods[] = {"getMinX", "getMinY", "getMaxX", "getMaxY"};
        for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = input.callDouble(methods[i]);
        return createGuarded(numbers);
    }

    const char* getJavaTypeName() const override { return javaClass.dotted; }

private:
    static constexpr JavaClass javaClass{"java.awt.Rectangle"};
};

}  // namespace

ovos::OvoValue Rectangle2MC::to(ovos::OvoValue value) const {
    return writeArrayValue<Rectangle2i>(value, [](const Rectangle2i& rectangle) {
        const std::array<std::int32_t, 4> whole = corners(rectangle);
        return std::array<double, 4>{double(whole[0]), double(whole[1]), double(whole[2]),
                                     double(whole[3])};
    });
}

/// Crossed corners leave as the host raised them.
ovos::OvoValue Rectangle2MC::from(ovos::OvoValue array) const {
    return readArrayValue<4>(array, arrayForm, [](std::span<const double, 4> elements) {
        const std::array<std::int32_t, 4> whole = corners(elements);
        return new Rectangle2i(whole[0], whole[1], whole[2], whole[3]);
    });
}

ovos::OvoValue Rectangle2SC::to(ovos::OvoValue value) const {
    return writeTextValue<Rectangle2i>(
        value, [](const Rectangle2i& rectangle) { return corners(rectangle); }, "[0 0 0 0]");
}

ovos::OvoValue Rectangle2SC::from(ovos::OvoValue text) const {
    return createGuarded(parseFourNumbers(text.as<const char>()));
}

VY_DEFINE_DATA_TYPE(Rectangle2, new Rectangle2i, .sizeInBits = 128, .valueSizeInBytes = 16);
VY_DEFINE_REGISTRATION(Rectangle2, Rectangle2JavaConverter);
VY_JAVA_TESTER(Rectangle2, new Rectangle2i, Rectangle2JavaConverter);

}  // namespace graphics::datatype
