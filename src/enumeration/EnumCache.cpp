/*
 * Makes the host string of an enumeration value on first use, keeps it in a slot chosen by the
 * value's first byte, and hands out shared copies.
 */
#include "vydatatypes/core/EnumCache.h"

namespace graphics::datatype::utils {

EnumCache::~EnumCache() {
    for (qaArray_tag* array : arrays_) matrix::destroyArray(array);
}

qaArray_tag* EnumCache::getQaArrayStringFor(const ovos::OvoValue& value) {
    if (value.isNull()) return qaCreateString("");

    std::atomic<qaArray_tag*>& entry = arrays_[*value.as<const unsigned char>()];
    qaArray_tag* cached = entry.load();
    if (!cached) {
        matrix::ArrayPtr made(qaCreateString(type_.getEnumString(value)));
        qaSetArrayScope(made.get(), 0);
        // If another thread stored first, `cached` receives its array and `made` frees this one.
        if (entry.compare_exchange_strong(cached, made.get())) cached = made.release();
    }
    return qaCreateSharedDataCopy(cached);
}

}  // namespace graphics::datatype::utils
