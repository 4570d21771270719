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

    ovos::OvoOrderRelation compare(OvoValue first, OvoValue second) const override {
        using enum ovos::OvoOrderRelation;
        return isEqual(first, second) ? Equal : Unordered;
    }
};

class AnyType final : public PointerType {
public:
    const char* getDeclarationName() const override { return "qaArray *"; }
    const char* getName() const override { return "any"; }
    OvoValue getDefaultValue() const override { return empty_.get(); }
    bool isNORVIXArrayType() const override { return true; }

    bool isEqual(OvoValue first, OvoValue second) const override {
        return haveSameContents(first.as<qaArray_tag>(), second.as<qaArray_tag>());
    }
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
    OvoValue getDefaultValue() const override { return ""; }

    bool isEqual(OvoValue first, OvoValue second) const override {
        return std::strcmp(textOf(first), textOf(second)) == 0;
    }
    std::size_t getValueSizeInBytes(OvoValue value) const override {
        return utStrlen(value.as<char>()) + 1;
    }

    OvoValue copy(OvoValue value) const override { return utStrdup(value.as<char>()); }
    void destroy(OvoValue value) const override { utFree(value.as<char>()); }

private:
    static const char* textOf(OvoValue value) { return value.isNull() ? "" : value.as<char>(); }
};

class ArrayTextConversion final : public ovos::OvoTypeConversion {
public:
    OvoValue to(OvoValue text) const override { return qaCreateString(text.as<char>()); }

    OvoValue from(OvoValue other) const override {
        const auto* array = other.as<qaArray_tag>();
        if (!Quorvane::String::isNonMissingScalarText(array) &&
            !(array && qaIsChar(array) && qaIsEmpty(array))) {
            matrix::detail::raiseError("NORVIX:class:RequireString");
        }
        return utStrdup(matrix::get_string(array).c_str());
    }
};

}  // namespace

ovos::OvoDataType* anyType() {
    static auto* const type = new AnyType;
    return type;
}

ovos::OvoDataType* asciiStringType() {
    static auto* const type = new AsciiStringType;
    return type;
}

std::unique_ptr<ovos::OvoTypeConversion> makeArrayTextConversion() {
    return std::make_unique<ArrayTextConversion>();
}

}  // namespace vyhost
