#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vydatatypes/Export.h"
#include "vyhost/objects/DataType.h"
#include "vyhost/objects/EnumerationType.h"

namespace graphics::datatype {

/// Warns of the use of a deprecated keyword. This class itself does nothing.
class VYDATATYPES_API EnumValueWarningMessage {
public:
    virtual void throwWarning() const;
    virtual ~EnumValueWarningMessage();
};

/// A table of keywords, filled once and then read from any thread.
///
/// A name finds a row when, with all white space removed and case ignored, it equals the row's
/// keyword or else begins that keyword and no other. Hidden rows take part like the others.
class VYDATATYPES_API VYEnumerationType : public ovos::EnumerationType {
public:
    /// A table whose values are integer codes held in the handle. The caller owns it.
    static VYEnumerationType* createIntegerEnumeration();
    /// A table that owns `valueType` and the values that are added. The caller owns it.
    static VYEnumerationType* createObjectTypeEnumeration(ovos::OvoDataType* valueType);

    ~VYEnumerationType() override;

    void setGrandfatheredWarningFlag(const char* name) override;
    const char* getEnumGrandfatheredMessage(const char* name) const override;

    /// Adds a deprecated row, and takes the warning.
    virtual void addElement(ovos::OvoValue value, const char* name,
                            EnumValueWarningMessage* warning) = 0;
    virtual void addElement(ovos::OvoValue value, const char* name,
                            ovos::EnumerationStatus status) = 0;
    virtual void addElement(ovos::OvoValue value, const char* name) = 0;

    using ovos::EnumerationType::getEnumValue;
    /// With `warn`, a deprecated row gives its warning first.
    virtual ovos::OvoValue getEnumValue(const char* name, bool warn) const = 0;
    /// `isValidEnumName` and `getEnumValue` in one lookup, which tells the code 0 from no row.
    virtual std::optional<ovos::OvoValue> findEnumValue(const char* name) const;

    /// The keywords of all rows, without white space.
    virtual const std::vector<std::string>& getEnumStrings() const = 0;
    /// The values of the visible rows. The enumeration must not outlive the table.
    virtual ovos::Enumeration<ovos::OvoValue> getPossibleValues() const = 0;

protected:
    VYEnumerationType() = default;
};

}  // namespace graphics::datatype
