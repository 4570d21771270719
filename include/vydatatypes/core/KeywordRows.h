#pragma once

#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#include "vyhost/objects/EnumerationType.h"

namespace graphics::datatype {

/// One keyword of a keyword type or a style.
struct KeywordRow {
    int code;
    const char* keyword;
    ovos::EnumerationStatus status = ovos::EnumerationStatus::Visible;
};

inline constexpr ovos::EnumerationStatus hidden = ovos::EnumerationStatus::Hidden;

}  // namespace graphics::datatype

// Keywords are declared as rows (Name, code, "keyword") or (Name, code, "keyword", hidden):
//   Name     gives the enumerator `kName` and, in a keyword type, the predicate `isName`;
//   code     is what a value holds, and need not follow the order of the rows;
//   keyword  is what users write; the order of the rows is that of the possible values;
//   hidden   marks a keyword that is accepted but not offered.

#define VY_FOR_EACH_ROW(action, ...) \
    BOOST_PP_SEQ_FOR_EACH(VY_APPLY_TO_ROW, action, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
#define VY_APPLY_TO_ROW(state, action, row) action row

#define VY_ROW_ENUMERATOR(Name, code, ...) k##Name = code,
#define VY_ROW_DATA(Name, code, ...) KeywordRow{code, __VA_ARGS__},
