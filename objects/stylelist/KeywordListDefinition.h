/*
 * Supplies what a keyword list type needs to be defined: two shared functions, the Java converter
 * and a macro that ties them to a configuration class Cfg. The macro defines Cfg::type, forwards
 * the host array and text conversions to EnumVectorHelper and registers the type with
 * EnumArrayJavaConverter. The style is stored as a function and fetched on use, which lets
 * Cfg::type be a constant-initialised object that does not depend on the style singleton being
 * built first.
 */
#pragma once

#include "vydatatypes/core/JavaConverter.h"
#include "vydatatypes/stylelist/EnumVector.h"

#include "frame/TypeDefinition.h"
#include "java/CategoricalVariable.h"
#include "java/JavaInput.h"

namespace graphics::datatype {

/// The text of a char array of two dimensions and one row; empty for any other array and for null.
std::string textOfCharRow(const qaArray_tag* array);

/// A categorical variable that selects the list's keyword, or an extra, nameless category when the
/// list does not have exactly one.
jobject keywordListToJava(JNIEnv* env, const KeywordListType& type, const KeywordList* list);

// Cfg has to offer the static `type` and the class `Value`. The two directions do not mirror each
// other: a list of several keywords goes out as the nameless category, so its keywords cannot be
// recovered from the Java object.
template <class Cfg>
class EnumArrayJavaConverter : public AbstractJavaConverter {
public:
    // keywordListToJava deals with a null list itself, so no test is needed here. The environment
    // is fetched anew on each call, because a JNIEnv is valid only in its own thread.
    ovos::OvoValue to(ovos::OvoValue value) const override {
        return keywordListToJava(getEnv(), Cfg::type, value.as<const typename Cfg::Value>());
    }
    // The object is checked before its label is read. The label then takes the same path as
    // keyword text.
    ovos::OvoValue from(ovos::OvoValue object) const override {
        requireJavaObject(javaObjectOf(object), Cfg::type.name);
        // Kept in a local, since the pointer passed below has to stay valid during the call.
        const std::string label = labelOfCategoricalVariable(getEnv(), javaObjectOf(object));
        return EnumVectorHelper<Cfg>::getEnumArrayFromString(label.c_str());
    }
    const char* getJavaTypeName() const override { return javaCategoricalVariable.dotted; }
};

}  // namespace graphics::datatype

/// `...` are the members of the `KeywordListType` from `labelPrefix` on.
#define VY_DEFINE_KEYWORD_LIST(Name, Cfg, ...)                                      \
    constinit const KeywordListType Cfg::type{                                      \
        .name = #Name,                                                              \
        .style = []() -> const StyleBase& { return Style::getInstance(); },         \
        __VA_ARGS__};                                                               \
    ovos::OvoValue Name##MC::to(ovos::OvoValue value) const {                       \
        return EnumVectorHelper<Cfg>::to_qaArray(value);                            \
    }                                                                               \
    ovos::OvoValue Name##MC::from(ovos::OvoValue array) const {                     \
        return EnumVectorHelper<Cfg>::from_qaArray(array);                          \
    }                                                                               \
    ovos::OvoValue Name##SC::to(ovos::OvoValue value) const {                       \
        return EnumVectorHelper<Cfg>::toString(value);                              \
    }                                                                               \
    ovos::OvoValue Name##SC::from(ovos::OvoValue text) const {                      \
        return EnumVectorHelper<Cfg>::fromString(text);                             \
    }                                                                               \
    VY_DEFINE_STYLE(Name##Style);                                                   \
    VY_DEFINE_DATA_TYPE(Name, new Cfg::Value, .sizeInBits = 8 * sizeof(Cfg::Value), \
                        .valueSizeInBytes = sizeof(Cfg::Value));                    \
    VY_DEFINE_REGISTRATION(Name, EnumArrayJavaConverter<Cfg>)
