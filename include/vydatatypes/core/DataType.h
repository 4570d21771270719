#pragma once

#include <cstddef>
#include <string>

#include "vydatatypes/Export.h"
#include "vydatatypes/core/Registration.h"
#include "vyhost/objects/Conversion.h"
#include "vyhost/objects/DataType.h"

namespace graphics::datatype {

/// The fixed answers of a data type.
struct DataTypeFacts {
    const char* name;
    /// The sizes are what callers have always been told, and are not taken from `sizeof`.
    std::size_t sizeInBits;
    std::size_t valueSizeInBytes;
    /// Null where it is the name.
    const char* declarationName = nullptr;
};

/// Base of all the library's data types: fundamental, unordered, and held by pointer.
class VYDATATYPES_API DataTypeBase : public ovos::OvoDataType {
public:
    const char* getDeclarationName() const override;
    const char* getName() const override;
    ovos::OvoStorageType getStorageType() const override;
    const char* getCategoryName() const override;
    std::size_t getSizeInBits() const override;
    std::size_t getValueSizeInBytes(ovos::OvoValue value) const override;
    /// Equal when `isEqual` says so, and otherwise unordered.
    ovos::OvoOrderRelation compare(ovos::OvoValue first, ovos::OvoValue second) const override;

protected:
    explicit DataTypeBase(const DataTypeFacts& facts) : facts_(facts) {}

private:
    DataTypeFacts facts_;
};

template <class Value>
bool equalValues(const Value& first, const Value& second) {
    return first == second;
}

/// A data type whose values are heap objects of a class that can be copied and compared, by
/// `equal` where `==` is not the rule. Null is a value too, equal only to itself.
template <class Value, bool (*equal)(const Value&, const Value&) = equalValues<Value>>
class ValueDataType : public DataTypeBase {
public:
    bool isEqual(ovos::OvoValue first, ovos::OvoValue second) const override {
        if (first.isNull() || second.isNull()) return first == second;
        return equal(*first.as<const Value>(), *second.as<const Value>());
    }
    ovos::OvoValue copy(ovos::OvoValue value) const override {
        return value.isNull() ? nullptr : new Value(*value.as<const Value>());
    }
    void destroy(ovos::OvoValue value) const override { delete value.as<Value>(); }

protected:
    using DataTypeBase::DataTypeBase;
};

}  // namespace graphics::datatype

// The macros below only make names. They are used inside namespace graphics::datatype, and
// src/frame/TypeDefinition.h has those that define what they declare.

/// The members that every class `<Name>DataType` has; `...` is its base.
#define VY_DATA_TYPE_MEMBERS(Name, ...)                                        \
    using Base = __VA_ARGS__;                                                  \
    Name##DataType();                                                          \
    static ovos::OvoDataType* getType();                                       \
    static const char* getDataTypeName() { return VY_PACKAGE_NAME "." #Name; } \
    static std::string getClassName() { return #Name "DataType"; }             \
    ovos::OvoValue getDefaultValue() const override

/// The class `<Name>DataType`, where its base `...` leaves nothing to override.
#define VY_DATA_TYPE(Name, ...)                                 \
    class VYDATATYPES_API Name##DataType : public __VA_ARGS__ { \
    public:                                                     \
        VY_DATA_TYPE_MEMBERS(Name, __VA_ARGS__);                \
    }

#define VY_CONVERSION(Class)                                       \
    class VYDATATYPES_API Class : public ovos::OvoTypeConversion { \
    public:                                                        \
        ovos::OvoValue to(ovos::OvoValue value) const override;    \
        ovos::OvoValue from(ovos::OvoValue other) const override;  \
    }

#define VY_JAVA_CONVERSION(Class)                                   \
    class VYDATATYPES_API Class : public ovos::JavaTypeConversion { \
    public:                                                         \
        ovos::OvoValue to(ovos::OvoValue value) const override;     \
        ovos::OvoValue from(ovos::OvoValue object) const override;  \
        const char* getJavaTypeName() const override;               \
    }

/// The conversions `<Name>MC` (host arrays), `<Name>SC` (text) and `<Name>JC` (Java), and the
/// function `register<Name>DataType`.
#define VY_CONVERSIONS(Name)      \
    VY_CONVERSION(Name##MC);      \
    VY_CONVERSION(Name##SC);      \
    VY_JAVA_CONVERSION(Name##JC); \
    VYDATATYPES_API void register##Name##DataType()
