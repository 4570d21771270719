#pragma once

#include "vydatatypes/core/Allocation.h"
#include "vydatatypes/core/DataType.h"
#include "vydatatypes/core/MessageKey.h"
#include "vyhost/objects/Enumeration.h"

VY_MESSAGE_KEY(NORVIX::datatypes::onoffboolean, IncorrectValue,
               "NORVIX:datatypes:onoffboolean:IncorrectValue", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::onoffboolean, UnknownOnOffBooleanValue,
               "NORVIX:datatypes:onoffboolean:UnknownOnOffBooleanValue", 0);

namespace graphics::datatype {

/// "on_off": the value is the handle itself, 0 for off and anything else for on, so that storing,
/// copying and destroying one costs nothing.
class VYDATATYPES_API OnOffBooleanDataType : public DataTypeBase {
public:
    OnOffBooleanDataType();
    static ovos::OvoDataType* getType();

    ovos::OvoStorageType getStorageType() const override;
    const char* getPossibleValuesDescription() const override { return "on/off"; }
    bool isPossibleValuesFinite() const override { return true; }
    /// On, then off.
    ovos::Enumeration<ovos::OvoValue> getPossibleValues() const override;
    ovos::OvoValue getDefaultValue() const override { return nullptr; }
    bool isEqual(ovos::OvoValue first, ovos::OvoValue second) const override;
    /// On is greater than off.
    ovos::OvoOrderRelation compare(ovos::OvoValue first, ovos::OvoValue second) const override;
    ovos::OvoValue copy(ovos::OvoValue value) const override { return value; }
    void destroy(ovos::OvoValue) const override {}
    ovos::OvoNvfFormat getNvfFormat() const override;
};

/// The possible values of "on_off": on, then off. It lives in zero-filled memory, as the values
/// of the other types do.
class BoolEnumeration final : public ovos::ListedEnumeration<ovos::OvoValue>,
                              public ZeroFilledAllocation {
public:
    BoolEnumeration()
        : ListedEnumeration({ovos::OvoValue::fromInteger(1), ovos::OvoValue::fromInteger(0)}) {}
};

VY_CONVERSION(OnOffBooleanMC);
/// Also the text form of the host's own "bool".
VY_CONVERSION(OnOffBooleanSC);

VYDATATYPES_API void registerOnOffBooleanDataType();

}  // namespace graphics::datatype
