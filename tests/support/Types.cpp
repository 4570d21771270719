/*
 * Looks up one registered type together with its converters for host arrays, text and Java
 * objects, and sends values through them for table-driven tests. The constructor initialises the
 * library before it asks the repository and throws if a lookup comes back null, so the other
 * methods use the pointers unchecked. The in-and-out methods chain one conversion in and one out
 * inside `resultOf`, which turns a result or an error into one string, and `expect` compares that
 * string with the table's.
 */
#include "support/Types.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "vydatatypes/Module.h"
#include "vydatatypes/core/HiddenKeywords.h"
#include "vyhost/foundation/Memory.h"
#include "vyhost/objects/Package.h"
#include "vyhost/objects/Repository.h"

namespace vytest {
namespace {

using ovos::internal::makeInterned;

const std::string package = "norvix.graphics.datatype";

std::string resultOf(const std::function<std::string()>& call) {
    std::string result;
    const Error error = errorOf([&] { result = call(); });
    return error.id.empty() ? result : error.id;
}

void expect(const Type& type, const std::string& input, const std::string& actual,
            const std::string& expected) {
    // The end of an identifier is enough: ":PatchFacesSize" accepts
    // "NORVIX:vy:shaped_arrays:PatchFacesSize". A lone ":" is compared whole, as is every result
    // that does not begin with "NORVIX:".
    if (expected.size() > 1 && expected.starts_with(':') && actual.starts_with("NORVIX:") &&
        actual.ends_with(expected))
        return;
    EXPECT_EQ(actual, expected) << type->getName() << " from " << input;
}

}  // namespace

Type::Type(const std::string& name) {
    NVInitialize_vydatatypes();
    const ovos::OvoId id = makeInterned(package + '.' + name);
    type_ = ovos::OvoTypeRepository::getType(id);
    // Conversions are found by source and target: "any" is the source for host arrays,
    // "asciiString" the one for `char` text.
    array_ = ovos::OvoTypeRepository::getConversion(makeInterned("any"), id);
    text_ = ovos::OvoTypeRepository::getConversion(makeInterned("asciiString"), id);
    java_ = ovos::JavaTypeConversion::getConversion(id);
    if (!type_ || !array_ || !text_ || !java_) throw std::logic_error(name + " is not registered");
}

std::vector<Type> Type::all() {
    NVInitialize_vydatatypes();
    std::vector<Type> types;
    // Each type is looked up again by its name, so one that lacks a conversion makes this throw
    // instead of being left out.
    for (const auto* type : ovos::omGetNamespace(package.c_str())->getTypes())
        types.emplace_back(type->getName());
    return types;
}

ovos::OwnedValue Type::fromArray(const qaArray_tag* array) const {
    return {type_, array_->from(array)};
}
ovos::OwnedValue Type::fromText(const char* text) const { return {type_, text_->from(text)}; }
ovos::OwnedValue Type::fromJava(jobject object) const { return {type_, java_->from(object)}; }

std::string Type::toArray(ovos::OvoValue value) const {
    return describe(matrix::ArrayPtr(array_->to(value).as<qaArray_tag>()));
}

std::string Type::toText(ovos::OvoValue value) const {
    // Null becomes the word "null", so a value whose text really is "null" looks the same here.
    const vyhost::UtPtr<char> text(text_->to(value).as<char>());
    return text ? text.get() : "null";
}

jobject Type::toJava(ovos::OvoValue value) const {
    return java_->to(value).as<std::remove_pointer_t<jobject>>();
}

std::string Type::arrayToArray(const qaArray_tag* array) const {
    // The owned value is a temporary that lives until `toArray` has returned, so what `get` hands
    // over is still there to be read. An error of either direction ends up in the result.
    return resultOf([&] { return toArray(fromArray(array).get()); });
}

std::string Type::arrayToText(const qaArray_tag* array) const {
    return resultOf([&] { return toText(fromArray(array).get()); });
}

std::string Type::textToArray(const char* text) const {
    return resultOf([&] { return toArray(fromText(text).get()); });
}

std::string Type::textToText(const char* text) const {
    return resultOf([&] { return toText(fromText(text).get()); });
}

std::vector<std::string> Type::possibleValues() const {
    std::vector<std::string> texts;
    for (auto values = type_->getPossibleValues(); values.hasMoreElements();)
        texts.push_back(toText(values.nextElement()));
    return texts;
}

std::vector<std::string> Type::hiddenKeywords() const {
    return graphics::datatype::getHiddenKeywords(*type_);
}

void expectArrays(const Type& type, const std::vector<ArrayCase>& cases) {
    for (const auto& [input, expected] : cases)
        expect(type, describe(input), type.arrayToArray(input), expected);
}

void expectTexts(const Type& type, const std::vector<TextCase>& cases) {
    // `PrintToString` copes with a null `input`, which a `std::string` could not be made from.
    for (const auto& [input, expected] : cases)
        expect(type, testing::PrintToString(input), type.textToText(input), expected);
}

void expectTextsAsArrays(const Type& type, const std::vector<TextCase>& cases) {
    for (const auto& [input, expected] : cases)
        expect(type, testing::PrintToString(input), type.textToArray(input), expected);
}

}  // namespace vytest
