#pragma once

#include "vydatatypes/core/DataType.h"

namespace graphics::datatype {

/// The text form of one of the host's scalar types, whose values travel in the handle itself.
/// The 8-bit types are one character, not a number. Unreadable text raises the host's
/// `ParseException`.
template <class Scalar>
class StringConversion : public ovos::OvoTypeConversion {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override;
    ovos::OvoValue from(ovos::OvoValue text) const override;
};

/// Text to text: a copy.
class StringStringConversion : public ovos::OvoTypeConversion {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override;
    ovos::OvoValue from(ovos::OvoValue text) const override;
};

void registerStringConversions();

}  // namespace graphics::datatype
