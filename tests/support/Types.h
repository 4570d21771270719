#pragma once

#include <string>
#include <vector>

#include <jni.h>

#include "vyhost/objects/Conversion.h"
#include "vyhost/objects/DataType.h"

#include "support/Arrays.h"
#include "support/Errors.h"

namespace vytest {

/// A type as the host sees it: through the current engine's repository, in which the library is
/// initialised first if need be.
class Type {
public:
    /// By its name within the library's package.
    Type(const std::string& name);
    Type(const char* name) : Type(std::string(name)) {}

    static std::vector<Type> all();

    const ovos::OvoDataType* get() const { return type_; }
    const ovos::OvoDataType* operator->() const { return type_; }
    const ovos::JavaTypeConversion& java() const { return *java_; }

    ovos::OwnedValue fromArray(const qaArray_tag* array) const;
    ovos::OwnedValue fromText(const char* text) const;
    ovos::OwnedValue fromJava(jobject object) const;

    /// The `describe` of the value's host array.
    std::string toArray(ovos::OvoValue value) const;
    /// "null" for null text.
    std::string toText(ovos::OvoValue value) const;
    /// A local reference.
    jobject toJava(ovos::OvoValue value) const;

    // In and out again, for tables of cases: what comes out, or the `Error::id` of what is thrown.
    std::string arrayToArray(const qaArray_tag* array) const;
    std::string arrayToText(const qaArray_tag* array) const;
    std::string textToArray(const char* text) const;
    std::string textToText(const char* text) const;

    /// The text of each.
    std::vector<std::string> possibleValues() const;
    /// The keywords that are accepted but not offered, as the list and docs/types.md show them.
    std::vector<std::string> hiddenKeywords() const;

private:
    const ovos::OvoDataType* type_;
    const ovos::OvoTypeConversion* array_;
    const ovos::OvoTypeConversion* text_;
    const ovos::JavaTypeConversion* java_;
};

struct ArrayCase {
    Array input;
    std::string expected;
};

struct TextCase {
    const char* input;
    std::string expected;
};

/// Expects each case of `arrayToArray`, `textToText` and `textToArray`. An expected error may be
/// given by the end of its identifier, from a colon on: ":PatchFacesSize".
void expectArrays(const Type& type, const std::vector<ArrayCase>& cases);
void expectTexts(const Type& type, const std::vector<TextCase>& cases);
void expectTextsAsArrays(const Type& type, const std::vector<TextCase>& cases);

}  // namespace vytest
