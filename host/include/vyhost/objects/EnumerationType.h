#pragma once

#include <cstdint>

#include "vyhost/Export.h"
#include "vyhost/objects/Value.h"

namespace ovos {

/// Whether a keyword is offered among the possible values. Every status but `Visible` hides it.
enum class EnumerationStatus : std::int32_t {
    NotFound = -1,
    Visible = 0,
    Hidden = 1,
    /// Hidden, and its use is warned of.
    Deprecated = 2,
};

/// Second base of a data type whose values are keywords.
class VYHOST_API EnumerationType {
public:
    virtual ~EnumerationType();

    virtual int getEnumLength() const = 0;
    /// Null when the value has no keyword. The text belongs to the type.
    virtual const char* getEnumString(OvoValue value) const = 0;
    /// The type's own value, not a copy; null when the name is not valid.
    virtual OvoValue getEnumValue(const char* name) const = 0;
    virtual bool isValidEnumName(const char* name) const = 0;
    virtual bool isEnumNameAmbiguous(const char* name) const = 0;
    virtual EnumerationStatus getEnumVisibility(const char* name) const = 0;
    virtual void setGrandfatheredWarningFlag(const char* name) = 0;
    virtual const char* getEnumGrandfatheredMessage(const char* name) const = 0;
};

}  // namespace ovos
