#include "java/CategoricalVariable.h"

#include <algorithm>

#include "vyhost/foundation/MessageCatalog.h"
#include "vyhost/foundation/Unicode.h"

#include "java/JavaInput.h"
#include "java/JavaOutput.h"

namespace graphics::datatype {

std::vector<Category> categoriesOf(const VYEnumerationType& table, const std::string& keyPrefix,
                                   int (*codeOf)(ovos::OvoValue)) {
    const auto catalog =
        rq::i18n::MessageCatalog::openCatalog("NORVIX:vydatatypes", rq::i18n::ZqLocale::global());
    std::vector<Category> categories;
    for (const std::string& name : table.getEnumStrings()) {
        const std::string key = keyPrefix + name;
        categories.push_back({
            .code = codeOf(table.getEnumValue(name.c_str())),
            .name = name,
            .displayName = catalog.contains(key) ? catalog.get(key) : rq::i18n::to_ustring(name),
            .hidden = table.getEnumVisibility(name.c_str()) != ovos::EnumerationStatus::Visible,
        });
    }
    return categories;
}

std::string displayNamePrefix(const std::string& qualifiedName) {
    std::string prefix = qualifiedName + '.';
    std::replace(prefix.begin(), prefix.end(), '.', '_');
    return prefix;
}

LocalRef<> newCategoricalVariable(JNIEnv* env, int currentCode,
                                  const std::vector<Category>& categories, SourceLine where) {
    requireJavaClass(env, javaCategoricalVariable, where);

    std::vector<jint> codes, hiddenCodes;
    std::vector<std::string> names;
    std::vector<std::u16string> displayNames;
    for (const Category& category : categories) {
        codes.push_back(category.code);
        if (category.hidden) hiddenCodes.push_back(category.code);
        names.push_back(category.name);
        displayNames.push_back(category.displayName);
    }

    JavaOutput java(env);
    LocalRef<> variable = java.callStatic(
        javaCategoricalVariable, "newInstance",
        "(I[I[I[Ljava/lang/String;[Ljava/lang/String;)Lcom/quorvane/util/CategoricalVariable;",
        {currentCode, java.newInts(codes), java.newInts(hiddenCodes), java.newStrings(names),
         java.newStrings(displayNames)});
    if (java.failed()) {
        throwJNIFailedCallingMethod(java_keys::key_JNIFailedCallingMethod(
            "newInstance()", javaCategoricalVariable.dotted, where.file, where.lineText()));
    }
    return variable;
}

std::string labelOfCategoricalVariable(JNIEnv* env, jobject variable, SourceLine where) {
    const JavaInput input(env, variable, javaCategoricalVariable, where);
    const std::optional<std::u16string> label = input.callString("getLabel");
    if (!label) input.failed("getLabel");
    return rq::i18n::to_string(*label);
}

}  // namespace graphics::datatype
