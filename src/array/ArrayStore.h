#pragma once

#include <memory>

#include "vydatatypes/core/ArrayBase.h"

namespace graphics::datatype {

/// Where the array of an `ArrayBase` comes from. Stores of different kinds are never equal.
class ArrayStore {
public:
    static std::unique_ptr<ArrayStore> withoutArray();
    static std::unique_ptr<ArrayStore> withCopyOf(const qaArray_tag* array);
    static std::unique_ptr<ArrayStore> withProvider(
        std::shared_ptr<gui_objects::dataprovider::ArrayDataProvider> provider);

    virtual ~ArrayStore() = default;

    virtual qaArray_tag* getPtr() const = 0;
    virtual void ondata(ArrayBase::DataCallback&& callback) const = 0;
    virtual std::unique_ptr<ArrayStore> clone() const = 0;
    virtual bool isEqual(const ArrayStore& other) const = 0;
};

}  // namespace graphics::datatype
