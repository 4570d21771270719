#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "vyhost/Export.h"
#include "vyhost/objects/Enumeration.h"
#include "vyhost/objects/Value.h"

struct qaArray_tag;

namespace ovos {

class OvoInterface;

/// What the handle of a value holds.
enum class OvoStorageType { Pointer = 7 };

enum class OvoOrderRelation { Less = -1, Equal = 0, Greater = 1, Unordered = 2 };

/// The form in which values are saved in the host's data files.
enum class OvoNvfFormat { Array = 0, Text = 2 };

enum class OverloadsKeyOperations { No = 0, Yes = 1 };

/// Describes a type of property values and manages those values for the object system.
/// Every operation may be called on any thread. The object system never deletes a data type.
class VYHOST_API OvoDataType {
public:
    explicit OvoDataType(OverloadsKeyOperations keyOperations = OverloadsKeyOperations::No);
    OvoDataType(const OvoDataType&) = default;
    virtual ~OvoDataType();

    virtual const char* getDeclarationName() const = 0;
    /// The name within the type's package.
    virtual const char* getName() const = 0;
    /// The three descriptions are empty unless overridden.
    virtual const char* getDescription() const;
    virtual const char* getDetailedDescription() const;
    virtual const char* getPossibleValuesDescription() const;

    /// False, and no possible values, unless overridden.
    virtual bool isPossibleValuesFinite() const;
    /// The values are lent: they are never destroyed by the caller, and stay valid at least as long
    /// as the enumeration.
    virtual Enumeration<OvoValue> getPossibleValues() const;
    /// Lent likewise, for as long as the type lives.
    virtual OvoValue getDefaultValue() const = 0;

    virtual OvoStorageType getStorageType() const = 0;
    virtual const char* getCategoryName() const = 0;
    virtual std::size_t getSizeInBits() const = 0;

    /// Throws when the value may not be stored in a property. Accepts all unless overridden.
    virtual void checkValue(OvoValue value) const;

    virtual bool isEqual(OvoValue first, OvoValue second) const = 0;
    /// Both are `isEqual` unless overridden.
    virtual bool isEqualWithEqualNans(OvoValue first, OvoValue second) const;
    virtual bool isIdentical(OvoValue first, OvoValue second) const;
    virtual OvoOrderRelation compare(OvoValue first, OvoValue second) const = 0;

    virtual std::size_t getValueSizeInBytes(OvoValue value) const = 0;

    /// A value that the caller owns and gives back to `destroy`.
    virtual OvoValue copy(OvoValue value) const = 0;
    /// `copy` and `destroy` of a value that stays inside the object system.
    virtual OvoValue copyInternal(OvoValue value) const;
    virtual void destroy(OvoValue value) const = 0;
    virtual void destroyInternal(OvoValue value) const;

    /// Equal values have equal codes; all values have the same one unless overridden.
    virtual std::size_t getHashCode(OvoValue value) const;

    /// The objects that a value refers to: none unless overridden.
    virtual bool canContainInterfaces() const;
    virtual void getReference(OvoValue value) const;
    virtual void releaseReference(OvoValue value) const;
    virtual Enumeration<OvoInterface*> getInterfaces(OvoValue value) const;

    virtual OvoNvfFormat getNvfFormat() const;
    /// Whether the handle holds a host array itself.
    virtual bool isNORVIXArrayType() const;

    /// `getHashCode` and `isEqual` for values used as keys.
    virtual std::size_t keyHash(OvoValue value) const;
    virtual bool keyMatch(OvoValue first, OvoValue second) const;

    bool overloadsKeyOperations() const { return keyOperations_ == OverloadsKeyOperations::Yes; }

private:
    OverloadsKeyOperations keyOperations_;
};

/// Further base of a text type whose values can be searched by regular expression.
class VYHOST_API RegexpComparison {
public:
    virtual ~RegexpComparison();
    virtual bool isRegexpMatch(OvoValue first, OvoValue second) const = 0;
};

/// Further base of a text type whose values can be searched without regard to case.
class VYHOST_API CaseInsensitiveComparison {
public:
    virtual ~CaseInsensitiveComparison();
    virtual bool isCaseInsensitiveMatch(OvoValue first, OvoValue second) const = 0;
};

/// Scoped owner of a value: gives it back to its data type's `destroy`.
class OwnedValue {
public:
    OwnedValue() = default;
    OwnedValue(const OvoDataType* type, OvoValue value) : type_(type), value_(value) {}
    OwnedValue(OwnedValue&& other) noexcept
        : type_(std::exchange(other.type_, nullptr)), value_(std::exchange(other.value_, {})) {}
    OwnedValue& operator=(OwnedValue other) noexcept {
        std::swap(type_, other.type_);
        std::swap(value_, other.value_);
        return *this;
    }
    ~OwnedValue() {
        if (type_) type_->destroy(value_);
    }

    OvoValue get() const { return value_; }
    template <class T>
    T* as() const {
        return value_.as<T>();
    }
    OvoValue release() {
        type_ = nullptr;
        return std::exchange(value_, {});
    }

private:
    const OvoDataType* type_ = nullptr;
    OvoValue value_;
};

}  // namespace ovos
