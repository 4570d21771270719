#pragma once

#include <cstddef>

#include "vyhost/Export.h"
#include "vyhost/array/Array.h"

/// All fields start unset.
VYHOST_API qaArray_tag* qaCreateStructMatrix(std::size_t rows, std::size_t columns, int fieldCount,
                                             const char* const* fieldNames);

inline bool qaIsStruct(const qaArray_tag* array) { return qaGetClassID(array) == qaSTRUCT_CLASS; }

VYHOST_API int qaGetNumberOfFields(const qaArray_tag* array);
VYHOST_API const char* qaGetFieldNameByNumber(const qaArray_tag* array, int field);
/// -1 when there is no such field.
VYHOST_API int qaGetFieldNumber(const qaArray_tag* array, const char* name);

/// Borrowed; null for an unset field.
VYHOST_API const qaArray_tag* qaGetFieldByNumber(const qaArray_tag* array, std::size_t index,
                                                 int field);
/// Takes the value, which may be null.
VYHOST_API void qaSetFieldByNumber(qaArray_tag* array, std::size_t index, int field,
                                   qaArray_tag* value);
