#pragma once

#include <array>
#include <atomic>

#include "vydatatypes/core/TypedEnumStringType.h"
#include "vyhost/array/Array.h"

namespace graphics::datatype::utils {

/// Keeps the host array of each keyword that has been asked for. Safe on any number of threads.
class VYDATATYPES_API EnumCache {
public:
    /// The type, whose values are one-byte codes, must outlive the cache.
    explicit EnumCache(const VYTypedEnumStringType& type) : type_(type) {}
    EnumCache(const EnumCache&) = delete;
    EnumCache& operator=(const EnumCache&) = delete;
    ~EnumCache();

    /// A new array that shares the keyword's characters; the empty text when there is no keyword.
    qaArray_tag* getQaArrayStringFor(const ovos::OvoValue& value);

private:
    const VYTypedEnumStringType& type_;
    /// By code; each is set at most once.
    std::array<std::atomic<qaArray_tag*>, 256> arrays_{};
};

}  // namespace graphics::datatype::utils
