#pragma once

#include <memory>

#include "vydatatypes/core/JavaConverter.h"
#include "vydatatypes/core/Style.h"

#include "java/JavaClass.h"

// Styled colours travel to Java as a `VYStyledColor`: a colour or a keyword, with the keywords that
// the property offers.

namespace graphics::datatype {

inline constexpr JavaClass javaStyledColor{"com.quorvane.vy.types.VYStyledColor"};

/// A styled value as it crosses: its style, and the colour that the colour style gives it.
struct JavaStyledColor {
    int style;
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
};

struct StyledJavaRules {
    const StyleBase& (*style)();
    int colorCode;
    /// As the messages name the type, and the kind of value.
    const char* typeName;
    const char* description;
    /// Whether a colour from Java keeps its alpha, rather than being opaque.
    bool javaAlpha;
    JavaStyledColor (*read)(ovos::OvoValue value);
    /// A new value, whose components are checked.
    ovos::OvoValue (*make)(const JavaStyledColor& color);
};

class StyledColorJavaConverter : public AbstractJavaConverter {
public:
    explicit StyledColorJavaConverter(const StyledJavaRules& rules) : rules_(rules) {}

    /// Null for no value, and for a style without keyword.
    ovos::OvoValue to(ovos::OvoValue value) const override;
    ovos::OvoValue from(ovos::OvoValue object) const override;
    const char* getJavaTypeName() const override { return javaStyledColor.dotted; }

private:
    const StyledJavaRules& rules_;
};

template <class Value>
JavaStyledColor javaStyledColorOf(ovos::OvoValue handle) {
    const Value& value = *handle.as<const Value>();
    return {value.getStyle(), value.getRed(), value.getGreen(), value.getBlue(), value.getAlpha()};
}

/// For single colours.
template <class Value>
ovos::OvoValue newStyledColor(const JavaStyledColor& color) {
    auto value = std::make_unique<Value>();
    value->setRed(color.red);
    value->setGreen(color.green);
    value->setBlue(color.blue);
    value->setAlpha(color.alpha);
    value->setStyle(static_cast<typename Value::Code>(color.style));
    return value.release();
}

}  // namespace graphics::datatype

/// The rules `<Name>JavaRules` of a single styled colour `Name`.
#define VY_STYLED_JAVA_RULES(Name, description, javaAlpha)                                   \
    const StyledJavaRules Name##JavaRules {                                                  \
        []() -> const StyleBase& { return Name##Style::getInstance(); }, Name::payloadStyle, \
            #Name, description, javaAlpha, javaStyledColorOf<Name>, newStyledColor<Name>     \
    }

/// Those rules, and the Java converter `<Name>JavaConverter` that follows them.
#define VY_STYLED_JAVA_CONVERTER(Name, description, javaAlpha)               \
    VY_STYLED_JAVA_RULES(Name, description, javaAlpha);                      \
    struct Name##JavaConverter final : StyledColorJavaConverter {            \
        Name##JavaConverter() : StyledColorJavaConverter(Name##JavaRules) {} \
    }
