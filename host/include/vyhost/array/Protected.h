#pragma once

#include <memory>

#include "vyhost/array/Array.h"

/// A holder whose copies share one array, which may be null. An array that it has taken is
/// destroyed with the last copy.
class Nvprotected_qaArray {
public:
    Nvprotected_qaArray() = default;
    explicit Nvprotected_qaArray(qaArray_tag* array, bool takeOwnership = true)
        : array_(array, [takeOwnership](qaArray_tag* held) {
              if (takeOwnership) matrix::destroyArray(held);
          }) {}
    explicit Nvprotected_qaArray(matrix::ArrayPtr array) : Nvprotected_qaArray(array.release()) {}

    qaArray_tag* get() const { return array_.get(); }
    explicit operator bool() const { return array_ != nullptr; }

private:
    std::shared_ptr<qaArray_tag> array_;
};
