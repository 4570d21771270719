/*
 * Carries styled values to and from Java, guided by the `StyledJavaRules` that a converter is
 * built with. On the way out, `rules_.read` flattens the value, and its style code picks one of
 * two `newInstance` overloads: one for a keyword, one for four components. On the way in,
 * `isStyle` makes the same choice, and both branches end in `rules_.make`. The offered keywords
 * travel outwards only; `from` does not read them back.
 */
#include "StyledColorJava.h"

#include <string>
#include <vector>

#include "vydatatypes/color/ColorBase.h"
#include "vydatatypes/core/PlainText.h"
#include "vyhost/foundation/Unicode.h"

#include "java/JavaErrors.h"
#include "java/JavaInput.h"
#include "java/JavaOutput.h"

namespace graphics::datatype {
namespace {

constexpr auto keywordFactory =
    "(Ljava/lang/String;[Ljava/lang/String;)Lcom/quorvane/vy/types/VYStyledColor;";
constexpr auto colorFactory = "(DDDD[Ljava/lang/String;)Lcom/quorvane/vy/types/VYStyledColor;";

/// The keywords other than the colour's, in the order of their rows.
std::vector<std::string> offeredKeywords(const StyleBase& style, int colorCode) {
    // A colour style without keyword compares as the empty string, so no null reaches the
    // comparison below.
    const std::string color = orEmpty(style.keywordOf(colorCode));
    std::vector<std::string> keywords;
    for (const std::string& keyword : style.getEnumStrings()) {
        if (keyword != color) keywords.push_back(keyword);
    }
    return keywords;
}

}  // namespace

ovos::OvoValue StyledColorJavaConverter::to(ovos::OvoValue value) const {
    if (value.isNull()) return nullptr;
    const StyleBase& style = rules_.style();
    const JavaStyledColor color = rules_.read(value);
    JavaOutput out(getEnv());
    // Built before the choice of overload because both take the list as their last argument.
    const LocalRef<> keywords = out.newStrings(offeredKeywords(style, rules_.colorCode));
    if (color.style != rules_.colorCode) {
        const char* keyword = style.keywordOf(color.style);
        if (!keyword) return nullptr;
        return out
            .callStatic(javaStyledColor, "newInstance", keywordFactory,
                        {out.newString(keyword), keywords})
            .release();
    }
    return out
        .callStatic(javaStyledColor, "newInstance", colorFactory,
                    {color.red, color.green, color.blue, color.alpha, keywords})
        .release();
}

ovos::OvoValue StyledColorJavaConverter::from(ovos::OvoValue object) const {
    JNIEnv* env = getEnv();
    const jobject given = javaObjectOf(object);
    requireJavaObject(given, rules_.description);
    requireJavaInstance(env, given, javaStyledColor);
    const JavaInput in(env, given, javaStyledColor);
    if (in.callBoolean("isStyle")) {
        const std::optional<std::u16string> name = in.callString("getStyleName");
        const std::string keyword = name ? rq::i18n::to_string(*name) : std::string();
        // A null name skips the lookup and so ends in the same error as an unknown keyword, with
        // an empty keyword in the message.
        const std::optional<int> code =
            name ? rules_.style().findCode(keyword.c_str()) : std::nullopt;
        if (!code) {
            const SourceLine here = SourceLine::current();
            throwError(
                java_keys::key_InvalidStyle(rules_.typeName, keyword, here.file, here.lineText()));
        }
        // With just the style given, the components keep their defaults: black and opaque.
        return rules_.make({*code});
    }
    const std::optional<std::vector<double>> components = in.callDoubles("getComponents");
    // The size test guards the indexing below. Without `javaAlpha` three components are enough and
    // a fourth is dropped: {0.2, 0.4, 0.6, 0.5} becomes an opaque colour.
    const std::size_t needed = rules_.javaAlpha ? 4 : 3;
    if (!components || components->size() < needed) ColorBase::throwBadColorValue();
    const std::vector<double>& c = *components;
    return rules_.make({rules_.colorCode, c[0], c[1], c[2], rules_.javaAlpha ? c[3] : 1});
}

}  // namespace graphics::datatype
