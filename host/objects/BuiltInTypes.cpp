/*
 * Defines the data types whose values point to a host array, a C string or a UTF-16 string, and
 * the conversions between text and arrays. The types differ in how they compare, copy and free
 * what a value points to, so a copy must be destroyed by the type that made it. What a
 * conversion's `from` returns is allocated in the way that the matching string type frees. Each
 * type object is made on first request and kept for good, whereas each request for a conversion
 * makes a new one.
 */
#include "objects/BuiltInTypes.h"

#include <cstring>

#include "vyhost/array/Strings.h"
#include "vyhost/array/Text.h"
#include "vyhost/foundation/Memory.h"

#include "array/Raise.h"
#include "objects/ArrayContents.h"

using ovos::OvoValue;

namespace vyhost {
namespace {

class PointerType : public ovos::OvoDataType {
public:
    ovos::OvoStorageType getStorageType() const override { return ovos::OvoStorageType::Pointer; }
    const char* getCategoryName() const override { return "Fundamental"; }
    std::size_t getSizeInBits() const override { return 8 * sizeof(void*); }

    // Values of these types have no order, so the answer is Equal or Unordered, decided by the
    // derived class's `isEqual`.
    ovos::OvoOrderRelation compare(OvoValue first, OvoValue second) const override {
        using enum ovos::OvoOrderRelation;
        return isEqual(first, second) ? Equal : Unordered;
    }
};

class AnyType final : public PointerType {
public:
    const char* getDeclarationName() const override { return "qaArray *"; }
    const char* getName() const override { return "any"; }
    // The type keeps ownership of this array. It must not be given to `destroy`, or later callers
    // would get a dangling pointer.
    OvoValue getDefaultValue() const override { return empty_.get(); }
    bool isNORVIXArrayType() const override { return true; }

    bool isEqual(OvoValue first, OvoValue second) const override {
        return haveSameContents(first.as<qaArray_tag>(), second.as<qaArray_tag>());
    }
    // Counts the pointer alone, however large the array is.
    std::size_t getValueSizeInBytes(OvoValue) const override { return sizeof(qaArray_tag*); }

    OvoValue copy(OvoValue value) const override {
        return qaCreateSharedCopyNotOnArrayList(value.as<qaArray_tag>());
    }
    void destroy(OvoValue value) const override { matrix::destroyArray(value.as<qaArray_tag>()); }

    bool canContainInterfaces() const override { return true; }
    ovos::Enumeration<ovos::OvoInterface*> getInterfaces(OvoValue value) const override {
        return ovos::Enumeration(objectsIn(value.as<qaArray_tag>()));
    }

private:
    const matrix::ArrayPtr empty_{qaCreateDoubleMatrix(0, 0, qaREAL)};
};

class AsciiStringType final : public PointerType {
public:
    const char* getDeclarationName() const override { return "char *"; }
    const char* getName() const override { return "asciiString"; }
    // A literal that was not allocated, so it must not be given to `destroy`.
    OvoValue getDefaultValue() const override { return ""; }

    // A null pointer counts as empty text, so null and "" are equal.
    bool isEqual(OvoValue first, OvoValue second) const override {
        return std::strcmp(textOf(first), textOf(second)) == 0;
    }
    // Includes the terminating null: "abc" takes 4 bytes.
    std::size_t getValueSizeInBytes(OvoValue value) const override {
        return utStrlen(value.as<char>()) + 1;
    }

    OvoValue copy(OvoValue value) const override { return utStrdup(value.as<char>()); }
    void destroy(OvoValue value) const override { utFree(value.as<char>()); }

private:
    static const char* textOf(OvoValue value) { return value.isNull() ? "" : value.as<char>(); }
};

class UnicodeStringType final : public PointerType {
public:
    const char* getDeclarationName() const override { return "std::u16string"; }
    const char* getName() const override { return "unicodeString"; }
    // Points to a member of the type object, so it must not be given to `destroy`.
    OvoValue getDefaultValue() const override { return &empty_; }

    bool isEqual(OvoValue first, OvoValue second) const override {
        return textOf(first) == textOf(second);
    }
    // This is the size of the string object, whatever the length of its text.
    std::size_t getValueSizeInBytes(OvoValue) const override { return sizeof(std::u16string); }

    // Null stays null instead of becoming an empty string, although `isEqual` treats the two
    // alike.
    OvoValue copy(OvoValue value) const override {
        return value.isNull() ? nullptr : new std::u16string(textOf(value));
    }
    void destroy(OvoValue value) const override { delete value.as<std::u16string>(); }

    // The view borrows the string's characters and must not be used after the string is changed or
    // destroyed. Null gives an empty view.
    static std::u16string_view textOf(OvoValue value) {
        return value.isNull() ? std::u16string_view() : *value.as<std::u16string>();
    }

private:
    const std::u16string empty_;
};

// Returns the array itself, still owned by the caller, or raises an error if it does not hold one
// piece of text. The second test lets in char arrays without elements, such as 0-by-0, whatever
// the first test says of them.
const qaArray_tag* requireText(OvoValue value) {
    const auto* array = value.as<qaArray_tag>();
    if (!Quorvane::String::isNonMissingScalarText(array) &&
        !(array && qaIsChar(array) && qaIsEmpty(array))) {
        matrix::detail::raiseError("NORVIX:class:RequireString");
    }
    return array;
}

class ArrayTextConversion final : public ovos::OvoTypeConversion {
public:
    OvoValue to(OvoValue text) const override { return qaCreateString(text.as<char>()); }
    OvoValue from(OvoValue array) const override {
        // The text is duplicated because the temporary string ends with this statement. The
        // duplicate is freed with `utFree`, as AsciiStringType does.
        return utStrdup(matrix::get_string(requireText(array)).c_str());
    }
};

class ArrayUnicodeConversion final : public ovos::OvoTypeConversion {
public:
    OvoValue to(OvoValue text) const override {
        // `release` passes the new array to the caller, who must destroy it.
        return matrix::create(UnicodeStringType::textOf(text)).release();
    }
    OvoValue from(OvoValue array) const override {
        // Made with `new` to match the `delete` in UnicodeStringType::destroy.
        return new std::u16string(matrix::get_ustring(requireText(array)));
    }
};

}  // namespace

// Initialization of the local static happens once even if threads race to it, and since the object
// is never deleted, it stays usable while the program shuts down.
ovos::OvoDataType* anyType() {
    static auto* const type = new AnyType;
    return type;
}

ovos::OvoDataType* asciiStringType() {
    static auto* const type = new AsciiStringType;
    return type;
}

ovos::OvoDataType* unicodeStringType() {
    static auto* const type = new UnicodeStringType;
    return type;
}

std::unique_ptr<ovos::OvoTypeConversion> makeArrayTextConversion() {
    return std::make_unique<ArrayTextConversion>();
}

std::unique_ptr<ovos::OvoTypeConversion> makeArrayUnicodeConversion() {
    return std::make_unique<ArrayUnicodeConversion>();
}

}  // namespace vyhost
