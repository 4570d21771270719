/*
 * Presents a set of keywords to the host as an ordinary data type and as an enumeration at once. A
 * call about a value, such as comparing, copying or measuring it, goes to the value type, while a
 * call that lists keywords or turns a name into a value goes to the table. Keywords enter the
 * table through addElement, so a name has to be added before a lookup can find it. The table also
 * owns the value type, which ties the lifetime of both to this object.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vydatatypes/core/EnumerationType.h"
#include "vyhost/objects/Conversion.h"

namespace graphics::datatype {

/// The data type of a keyword type: a data type for its values, and a table of their keywords.
/// Each operation is answered by one of the two.
class VYDATATYPES_API VYTypedEnumStringType : public ovos::OvoDataType,
                                              public ovos::EnumerationType {
public:
    /// Takes the value type.
    explicit VYTypedEnumStringType(ovos::OvoDataType* valueType);
    // The table frees the value type when it is destroyed, so deleting valueType_ here as well
    // would free it twice.
    ~VYTypedEnumStringType() override;

    /// The caller owns the conversion.
    static ovos::JavaTypeConversion* createJavaConverter(const VYTypedEnumStringType* type,
                                                         const char* qualifiedName);

    bool isPossibleValuesFinite() const override { return true; }
    ovos::OvoNvfFormat getNvfFormat() const override { return ovos::OvoNvfFormat::Text; }
    bool isNORVIXArrayType() const override { return false; }

    // The value type's answers.
    const char* getDeclarationName() const override;
    const char* getName() const override;
    const char* getDescription() const override;
    const char* getDetailedDescription() const override;
    ovos::OvoValue getDefaultValue() const override;
    ovos::OvoStorageType getStorageType() const override;
    const char* getCategoryName() const override;
    std::size_t getSizeInBits() const override;
    void checkValue(ovos::OvoValue value) const override;
    bool isEqual(ovos::OvoValue first, ovos::OvoValue second) const override;
    ovos::OvoOrderRelation compare(ovos::OvoValue first, ovos::OvoValue second) const override;
    std::size_t getValueSizeInBytes(ovos::OvoValue value) const override;
    // Copying and destroying go to the same value type, so a value is released by the type that
    // made it; redirecting one without the other would break that pairing.
    ovos::OvoValue copy(ovos::OvoValue value) const override;
    ovos::OvoValue copyInternal(ovos::OvoValue value) const override;
    void destroy(ovos::OvoValue value) const override;
    void destroyInternal(ovos::OvoValue value) const override;
    // Has to come from the same type as isEqual, since two values that compare equal must also
    // hash alike.
    std::size_t getHashCode(ovos::OvoValue value) const override;
    bool canContainInterfaces() const override;
    void getReference(ovos::OvoValue value) const override;
    void releaseReference(ovos::OvoValue value) const override;
    ovos::Enumeration<ovos::OvoInterface*> getInterfaces(ovos::OvoValue value) const override;

    // The table's answers.
    ovos::Enumeration<ovos::OvoValue> getPossibleValues() const override;
    int getEnumLength() const override;
    const char* getEnumString(ovos::OvoValue value) const override;
    ovos::OvoValue getEnumValue(const char* name) const override;
    bool isValidEnumName(const char* name) const override;
    bool isEnumNameAmbiguous(const char* name) const override;
    ovos::EnumerationStatus getEnumVisibility(const char* name) const override;
    void setGrandfatheredWarningFlag(const char* name) override;
    const char* getEnumGrandfatheredMessage(const char* name) const override;
    virtual const std::vector<std::string>& getEnumStrings() const;
    virtual void addElement(ovos::OvoValue value, const char* name,
                            EnumValueWarningMessage* warning);
    // A derived class that overrides one addElement overload hides the other two by name, unless a
    // using declaration brings them back.
    virtual void addElement(ovos::OvoValue value, const char* name, ovos::EnumerationStatus status);
    virtual void addElement(ovos::OvoValue value, const char* name);
    virtual ovos::OvoValue getEnumValue(const char* name, bool warn) const;

    const VYEnumerationType& table() const { return *table_; }

private:
    /// Owned by the table.
    ovos::OvoDataType* valueType_;
    // Declared after valueType_, so the constructor sets the raw pointer first and destruction
    // takes the table first, and the value type with it. Being a unique_ptr, it also keeps the
    // class from being copied.
    std::unique_ptr<VYEnumerationType> table_;
};

/// The visible keywords as the errors list them: 'a' | 'b' | 'c'.
VYDATATYPES_API std::string getPossibleValuesText(const VYEnumerationType& table);
VYDATATYPES_API std::string getPossibleValuesText(const VYTypedEnumStringType& type);

/// The text is no keyword.
[[noreturn]] VYDATATYPES_API void errorForInvalidEnumValue(const char* text,
                                                           const VYTypedEnumStringType& type);
/// The array is not one text.
[[noreturn]] VYDATATYPES_API void errorForInvalidEnumValueFor(const VYTypedEnumStringType& type);
/// The text is empty.
[[noreturn]] VYDATATYPES_API void errorForInvalidValue(const VYTypedEnumStringType& type);

}  // namespace graphics::datatype
