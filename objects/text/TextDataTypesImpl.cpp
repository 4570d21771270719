#include <array>
#include <cmath>

#include "vydatatypes/core/ElementView.h"
#include "vydatatypes/text/TextPosition.h"
#include "vyhost/objects/Interned.h"
#include "vyhost/objects/Repository.h"

#include "array/ShapedDefinition.h"
#include "java/JavaInput.h"
#include "java/JavaOutput.h"
#include "java/ValueTester.h"

namespace graphics::datatype {
namespace {

constexpr auto point3 = VY_PACKAGE_NAME ".Point3";

/// A point of Java: x, y and z, with z 0 for a position of two numbers.
class TextPositionJavaConverter : public AbstractJavaConverter {
public:
    /// Null for a position that a point cannot show: none, empty, longer than three or not double.
    ovos::OvoValue to(ovos::OvoValue value) const override {
        const qaArray_tag* array = value.isNull() ? nullptr : value.as<const ArrayBase>()->getPtr();
        if (!array || qaIsEmpty(array)) return nullptr;
        const std::size_t count = qaGetNumberOfElements(array);
        if (count > 3 || !qaIsDouble(array)) return nullptr;

        std::array<double, 3> xyz{};
        for (std::size_t i = 0; i < count; ++i) {
            xyz[i] = realElement(array, i);
            if (!std::isfinite(xyz[i]))
                throwError<NORVIX::vydatatypes::TextPositionConversionError>();
        }
        return JavaOutput(getEnv())
            .newObject(javaClass, "(DDD)V", {xyz[0], xyz[1], xyz[2]})
            .release();
    }

    /// Through the point type, so that any point becomes a row of three doubles.
    ovos::OvoValue from(ovos::OvoValue object) const override {
        // The misspelling is what callers have always been shown.
        requireJavaObject(javaObjectOf(object), "text postion");
        const ovos::OvoId point = ovos::internal::makeInterned(point3);
        const ovos::JavaTypeConversion* java = ovos::JavaTypeConversion::getConversion(point);
        const ovos::OvoDataType* pointType = ovos::OvoTypeRepository::getType(point);
        // Without the point type, this raises its usual error for a missing conversion.
        if (!java || !pointType) registeredConversion("java", point3);
        const ovos::OwnedValue value(pointType, java->from(object));
        const matrix::ArrayPtr array(
            registeredConversion("any", point3).to(value.get()).as<qaArray_tag>());
        return registeredConversion("any", TextPositionDataType::getDataTypeName())
            .from(array.get());
    }

    const char* getJavaTypeName() const override { return javaClass.dotted; }

private:
    static constexpr JavaClass javaClass{"com.quorvane.vy.types.VYPoint3"};
};

}  // namespace

// clang-format off

VY_DEFINE_SHAPED_TYPE(TextPosition,
    (.defaultText = "[0 0 0]"),
    (isTextPositionRow2, .rows = 1, .columns = 2, .classes = numericOrLogical,
     .complex = Complex::Accepted),
    (isTextPositionRow3, .rows = 1, .columns = 3, .classes = numericOrLogical,
     .complex = Complex::Accepted),
    (isTextPositionColumn2, .rows = 2, .columns = 1, .classes = numericOrLogical,
     .complex = Complex::Accepted),
    (isTextPositionColumn3, .rows = 3, .columns = 1, .classes = numericOrLogical,
     .complex = Complex::Accepted));

// clang-format on

VY_OWN_JAVA_CONVERTER(TextPosition);
VY_JAVA_TESTER(TextPosition, new TextPosition, TextPositionJavaConverter);

}  // namespace graphics::datatype
