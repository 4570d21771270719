#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "vydatatypes/core/Allocation.h"
#include "vydatatypes/core/DataType.h"
#include "vydatatypes/core/EnumCache.h"
#include "vydatatypes/core/KeywordRows.h"
#include "vydatatypes/core/TypedEnumStringType.h"

namespace graphics::datatype {

/// Base of the keyword value classes: one byte, the code.
class VYDATATYPES_API EnumBase : public ZeroFilledAllocation {
public:
    explicit constexpr EnumBase(signed char code) : code_(code) {}
    constexpr int getIntValue() const { return code_; }

private:
    signed char code_;
};

/// Holds the data type of a keyword type for one engine.
struct KeywordTypeHolder {
    VYTypedEnumStringType* type = nullptr;
};

/// Manages the values of the keyword type `E`. What the host sees is `getType()`, which wraps one
/// of these with the keywords.
template <class E>
class EnumValueDataType : public ValueDataType<E> {
public:
    struct EnumValueDataTypeRVXData : KeywordTypeHolder {};

    EnumValueDataType() : ValueDataType<E>(E::facts()) {}

    static VYTypedEnumStringType* getType() { return E::dataType(); }
    static const char* getDataTypeName() { return E::qualifiedName(); }

    bool isPossibleValuesFinite() const override { return true; }
    ovos::OvoValue getDefaultValue() const override { return &E::defaultValue(); }
};

/// Between a keyword type and host arrays: one text, alone or as the only element of a cell.
class VYDATATYPES_API KeywordArrayConversion : public ovos::OvoTypeConversion {
public:
    explicit KeywordArrayConversion(const VYTypedEnumStringType* type)
        : type_(type), cache_(*type) {}

    ovos::OvoValue to(ovos::OvoValue value) const override;
    ovos::OvoValue from(ovos::OvoValue array) const override;

private:
    const VYTypedEnumStringType* type_;
    mutable utils::EnumCache cache_;
};

/// Between a keyword type and text.
class VYDATATYPES_API KeywordTextConversion : public ovos::OvoTypeConversion {
public:
    explicit KeywordTextConversion(const VYTypedEnumStringType* type) : type_(type) {}

    ovos::OvoValue to(ovos::OvoValue value) const override;
    ovos::OvoValue from(ovos::OvoValue text) const override;

private:
    const VYTypedEnumStringType* type_;
};

/// The conversions are the same for every keyword type.
template <class E>
using EnumValueMC = KeywordArrayConversion;
template <class E>
using EnumValueSC = KeywordTextConversion;

/// A new data type over `valueType`, whose values are one-byte codes, with the rows in its table.
VYDATATYPES_API VYTypedEnumStringType* createKeywordType(
    std::unique_ptr<ovos::OvoDataType> valueType, std::initializer_list<KeywordRow> rows);
VYDATATYPES_API void registerKeywordType(VYTypedEnumStringType* type, const char* qualifiedName);

}  // namespace graphics::datatype

#define VY_ROW_PREDICATE(Name, ...) \
    constexpr bool is##Name() const { return getIntValue() == k##Name; }

/// Empty but in the one source file that defines all keyword types.
#ifndef VY_KEYWORD_TYPE_DEFINITIONS
#define VY_KEYWORD_TYPE_DEFINITIONS(Name, ...)
#endif

/// A keyword type, from the name of its default row and its rows (core/KeywordRows.h): the value
/// class, its builder `create<Name>EnumType` and `register<Name>DataType`.
#define VY_KEYWORD_TYPE(Name, Default, ...)                                                     \
    class VYDATATYPES_API Name : public EnumBase {                                              \
    public:                                                                                     \
        enum value : int { VY_FOR_EACH_ROW(VY_ROW_ENUMERATOR, __VA_ARGS__) };                   \
        constexpr Name(value code = k##Default) : EnumBase(static_cast<signed char>(code)) {}   \
        constexpr value Value() const { return static_cast<value>(getIntValue()); }             \
        constexpr bool operator==(const Name& other) const { return Value() == other.Value(); } \
        VY_FOR_EACH_ROW(VY_ROW_PREDICATE, __VA_ARGS__)                                          \
        static std::string getClassName() { return #Name; }                                     \
                                                                                                \
    private:                                                                                    \
        friend EnumValueDataType<Name>;                                                         \
        static constexpr DataTypeFacts facts() { return {#Name, 8, 1, #Name "*"}; }             \
        static constexpr const char* qualifiedName() { return VY_PACKAGE_NAME "." #Name; }      \
        static VYTypedEnumStringType* dataType();                                               \
        static const Name& defaultValue();                                                      \
    };                                                                                          \
    VYDATATYPES_API KeywordTypeHolder& create##Name##EnumType(KeywordTypeHolder& holder);       \
    VYDATATYPES_API void register##Name##DataType();                                            \
    VY_KEYWORD_TYPE_DEFINITIONS(Name, __VA_ARGS__)                                              \
    static_assert(sizeof(Name) == 1)
