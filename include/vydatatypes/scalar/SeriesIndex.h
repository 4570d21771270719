#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "vydatatypes/core/Allocation.h"
#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/core/StyledValue.h"

VY_MESSAGE_KEY(component_NORVIX::catalog_datatypes, key_InvalidSeriesIndex,
               "NORVIX:datatypes:InvalidSeriesIndex", 0);

namespace graphics::datatype {

VY_STYLE(SeriesIndexStyle, (Number, -1, "_number", hidden), (None, 0, "none"));

/// Which series of a chart an object belongs to: a whole number from 0 to 2147483646, or none.
/// Errors are raised without the legacy hook.
class VYDATATYPES_API SeriesIndex : public StyledValue<SeriesIndexStyle, SeriesIndexStyle::kNumber>,
                                    public ZeroFilledAllocation {
public:
    SeriesIndex() = default;
    /// Not tested: a negative number wraps.
    explicit SeriesIndex(int number)
        : number_(static_cast<std::uint64_t>(static_cast<std::int64_t>(number))) {}
    explicit SeriesIndex(SeriesIndexStyle::value style) : StyledValue(style) {}

    bool operator==(const SeriesIndex& other) const {
        return equalsStyled(other, number_ == other.number_);
    }

    bool isNone() const { return getStyle() == SeriesIndexStyle::kNone; }
    bool isNumber() const { return hasPayload(); }
    std::optional<std::uint64_t> getNumericValue() const {
        return isNumber() ? std::optional(number_) : std::nullopt;
    }
    /// Also makes it a number.
    void setNumericValue(std::uint64_t number) {
        number_ = number;
        setStyle(SeriesIndexStyle::kNumber);
    }

    qaArray_tag* payloadToArray() const;
    std::string payloadToText() const;

private:
    std::uint64_t number_ = 0;
};

VY_DATA_TYPE(SeriesIndex, StyledDataType<SeriesIndex>);
VY_CONVERSIONS(SeriesIndex);

}  // namespace graphics::datatype
