#pragma once

#include <string>

#include "vyhost/Export.h"
#include "vyhost/array/Array.h"

namespace matrix {

/// Class, shape and contents in one text:
///
///     null                       double 0x0 []             uint8 2x2 [1 2;3 4]
///     double 1x2 [NaN -Inf]      logical 1x2 [1 0]         complex double 1x1 [1+2i]
///     char 1x3 'abc'             char 2x1 ['a';'b']        char 0x0 ''
///     string 1x2 ["a" missing]   cell 1x2 {null, char 1x1 'a'}
///     struct 1x1 {a: null}       function_handle 1x1 name  ClassName 1x1
///     sparse double 1x2 [0 5]    double 1x2x2 [1 2|3 4]
///
/// A sparse array of over 1000 elements lists what it stores: `[(0,4)=1 (2,7)=5]`.
VYHOST_API std::string describe(const qaArray_tag* array);

}  // namespace matrix
