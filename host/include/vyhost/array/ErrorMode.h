#pragma once

#include "vyhost/Export.h"

namespace matrix {

/// The calling thread's error mode, 0 at first. This host throws its errors in every mode.
VYHOST_API int getErrorMode() noexcept;
VYHOST_API void setErrorMode(int mode) noexcept;

/// Sets the error mode for as long as it lives.
class arraylist_alloclist_errormode_guard {
public:
    explicit arraylist_alloclist_errormode_guard(int mode) { setErrorMode(mode); }
    arraylist_alloclist_errormode_guard(const arraylist_alloclist_errormode_guard&) = delete;
    void operator=(const arraylist_alloclist_errormode_guard&) = delete;
    ~arraylist_alloclist_errormode_guard() { setErrorMode(saved_); }

private:
    int saved_ = getErrorMode();
};

}  // namespace matrix
