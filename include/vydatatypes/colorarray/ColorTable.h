#pragma once

#include "vydatatypes/core/DataType.h"
#include "vydatatypes/core/MessageKey.h"

VY_MESSAGE_KEY(NORVIX::legacy_two_part, p64bitsize, "NORVIX:legacy_two_part:p64bitsize", 0);

namespace graphics::datatype {

/// The process's colour names, read as a 1-by-1 structure of one [red green blue] field a name and
/// extended by one. Its values are host arrays that nobody reads; each is equal only to itself,
/// not to its copies.
class VYDATATYPES_API ColorTableDataType : public DataTypeBase {
public:
    VY_DATA_TYPE_MEMBERS(ColorTable, DataTypeBase);

    bool isEqual(ovos::OvoValue first, ovos::OvoValue second) const override;
    /// Shares the data.
    ovos::OvoValue copy(ovos::OvoValue value) const override;
    void destroy(ovos::OvoValue value) const override;
};

VY_CONVERSIONS(ColorTable);

}  // namespace graphics::datatype
