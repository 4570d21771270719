#pragma once

#include <string>

#include "vydatatypes/core/Allocation.h"
#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/core/StyledValue.h"

VY_MESSAGE_KEY(NORVIX::datatypes::TileDataType, IsEqual, "NORVIX:datatypes:TileDataType:IsEqual",
               0);
VY_MESSAGE_KEY(NORVIX::datatypes::TileDataType, ParseError,
               "NORVIX:datatypes:TileDataType:ParseError", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::TileDataType, ValueNumber,
               "NORVIX:datatypes:TileDataType:ValueNumber", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::TileDataType, ValueString,
               "NORVIX:datatypes:TileDataType:ValueString", 0);

namespace graphics::datatype {

VY_STYLE(TileStyle, (Number, -1, "_number", hidden), (North, 0, "north"), (East, 1, "east"),
         (South, 2, "south"), (West, 3, "west"));

/// The place of an object in a tiled layout: a tile number from 1 to 2147483646, or a side.
/// The setters change one field each and keep no rule.
class VYDATATYPES_API Tile : public StyledValue<TileStyle, TileStyle::kNumber>,
                             public ZeroFilledAllocation {
public:
    /// The tile number 1.
    Tile() = default;
    /// The number 1 with this style.
    explicit Tile(TileStyle::value style) : StyledValue(style) {}

    bool operator==(const Tile& other) const {
        return getStyle() == other.getStyle() && intValue_ == other.intValue_;
    }

    int getIntValue() const { return intValue_; }
    void setIntValue(int number) { intValue_ = number; }

    bool isNumber() const { return hasPayload(); }
    bool isNorth() const { return getStyle() == TileStyle::kNorth; }
    bool isEast() const { return getStyle() == TileStyle::kEast; }
    bool isSouth() const { return getStyle() == TileStyle::kSouth; }
    bool isWest() const { return getStyle() == TileStyle::kWest; }

    qaArray_tag* payloadToArray() const;
    std::string payloadToText() const;

private:
    int intValue_ = 1;
};

VY_DATA_TYPE(Tile, StyledDataType<Tile>);
VY_CONVERSIONS(Tile);

}  // namespace graphics::datatype
