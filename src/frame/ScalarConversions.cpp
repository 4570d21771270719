#include "frame/ScalarConversions.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <optional>
#include <sstream>
#include <string>

#define BOOST_LEXICAL_CAST_ASSUME_C_LOCALE
#include <boost/lexical_cast/try_lexical_convert.hpp>

#include "vydatatypes/core/PlainText.h"
#include "vyhost/foundation/Memory.h"
#include "vyhost/gui/NumericParsers.h"
#include "vyhost/objects/Repository.h"

namespace graphics::datatype {
namespace {

using ovos::OvoValue;
using ovos::internal::makeInterned;

/// Boost's grammar for a real number, which Boost itself would read under the global locale.
template <class Real>
std::optional<Real> readReal(const std::string& text) {
    Real value = 0;
    const char* const end = text.data() + text.size();
    const bool plus = text.starts_with('+') && !text.starts_with("+-");
    const auto special = std::from_chars(text.data() + plus, end, value);
    if (special.ec == std::errc() && special.ptr == end && !std::isfinite(value)) return value;

    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    return stream >> std::noskipws >> value && stream.eof() ? std::optional(value) : std::nullopt;
}

template <class Scalar>
std::optional<OvoValue> read(const std::string& text) {
    if constexpr (std::is_same_v<Scalar, bool>) {
        if (text == "true" || text == "false") return OvoValue::fromInteger(text == "true");
    } else if constexpr (std::is_floating_point_v<Scalar>) {
        if (const auto value = readReal<Scalar>(text)) return OvoValue::fromDouble(*value);
    } else if (Scalar value{}; boost::conversion::try_lexical_convert(text, value)) {
        return OvoValue::fromInteger(static_cast<std::int64_t>(value));
    }
    return std::nullopt;
}

template <class Scalar>
std::string write(OvoValue value) {
    if constexpr (std::is_same_v<Scalar, bool>) {
        return value.isNull() ? "false" : "true";
    } else if constexpr (std::is_floating_point_v<Scalar>) {
        return formatNumber(static_cast<Scalar>(value.asDouble()),
                            std::numeric_limits<Scalar>::max_digits10);
    } else if constexpr (sizeof(Scalar) == 1) {
        return {static_cast<char>(value.asInteger())};
    } else {
        return std::to_string(static_cast<Scalar>(value.asInteger()));
    }
}

template <class Conversion>
void add(const char* type) {
    const ovos::OvoId text = makeInterned("asciiString");
    const ovos::OvoId id = makeInterned(type);
    ovos::OvoTypeRepository::addConversion(text, id, new Conversion);
}

}  // namespace

template <class Scalar>
OvoValue StringConversion<Scalar>::to(OvoValue value) const {
    return utStrdup(write<Scalar>(value).c_str());
}

template <class Scalar>
OvoValue StringConversion<Scalar>::from(OvoValue text) const {
    if (const auto value = read<Scalar>(orEmpty(text.as<const char>()))) return *value;
    throw gui_objects::convert_from_string_utils::ParseException();
}

OvoValue StringStringConversion::to(OvoValue value) const {
    return ovos::OvoTypeRepository::getType(makeInterned("asciiString"))->copy(value);
}

OvoValue StringStringConversion::from(OvoValue text) const { return to(text); }

void registerStringConversions() {
    add<StringConversion<signed char>>("int8 scalar");
    add<StringConversion<short>>("int16 scalar");
    add<StringConversion<int>>("int32 scalar");
    add<StringConversion<long long>>("int64 scalar");
    add<StringConversion<unsigned char>>("uint8 scalar");
    add<StringConversion<unsigned short>>("uint16 scalar");
    add<StringConversion<unsigned int>>("uint32 scalar");
    add<StringConversion<unsigned long long>>("uint64 scalar");
    add<StringConversion<float>>("single scalar");
    add<StringConversion<double>>("double scalar");
    add<StringConversion<bool>>("logical scalar");
    add<StringStringConversion>("asciiString");
    add<StringConversion<int>>("int");
    add<StringConversion<unsigned long long>>("uint64_T");
    add<StringConversion<float>>("single");
    add<StringConversion<float>>("float");
    add<StringConversion<double>>("double");
    add<StringConversion<bool>>("logical");
}

}  // namespace graphics::datatype
