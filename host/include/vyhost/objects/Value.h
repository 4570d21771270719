#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace ovos {

/// The handle of one property value: a pointer, an integer or a double, as its data type decides.
/// It owns nothing. The null handle is also the integer 0 and the double +0.
class OvoValue {
public:
    constexpr OvoValue() = default;
    constexpr OvoValue(std::nullptr_t) {}
    OvoValue(const void* pointer) : bits_(reinterpret_cast<std::uintptr_t>(pointer)) {}

    static constexpr OvoValue fromInteger(std::int64_t value) {
        return fromBits(static_cast<std::uint64_t>(value));
    }
    static constexpr OvoValue fromDouble(double value) {
        return fromBits(std::bit_cast<std::uint64_t>(value));
    }

    template <class T>
    T* as() const {
        return static_cast<T*>(reinterpret_cast<void*>(static_cast<std::uintptr_t>(bits_)));
    }
    constexpr std::int64_t asInteger() const { return static_cast<std::int64_t>(bits_); }
    constexpr double asDouble() const { return std::bit_cast<double>(bits_); }

    constexpr bool isNull() const { return bits_ == 0; }
    /// Whether the two are the same handle; a data type's `isEqual` compares values.
    constexpr bool operator==(const OvoValue&) const = default;

private:
    static constexpr OvoValue fromBits(std::uint64_t bits) {
        OvoValue value;
        value.bits_ = bits;
        return value;
    }

    std::uint64_t bits_ = 0;
};

}  // namespace ovos
