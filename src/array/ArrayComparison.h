#pragma once

#include "vyhost/array/Array.h"

namespace graphics::datatype {

/// All empty arrays are equal. Any others must agree in class, complexity, dimensions and contents:
/// numbers by IEEE equality, cells and structures by the arrays in them (fields by name), objects
/// and function handles by identity. Sparse and full storage make no difference. Neither is null.
bool qaArraysEqual(const qaArray_tag* first, const qaArray_tag* second);

}  // namespace graphics::datatype
