#pragma once

#include <functional>

#include "vyhost/Export.h"
#include "vyhost/array/Array.h"

namespace gui_objects::dataprovider {

/// A source of an array that is costly to make, asked only when the array is needed.
class VYHOST_API ArrayDataProvider {
public:
    virtual ~ArrayDataProvider();

    /// Empty when there is no array.
    virtual matrix::ArrayPtr getData() = 0;
    /// Hands the array to the callback, at a time and on a thread of the provider's choosing.
    virtual void ondata(std::function<void(matrix::ArrayPtr)>&& callback) = 0;
};

}  // namespace gui_objects::dataprovider
