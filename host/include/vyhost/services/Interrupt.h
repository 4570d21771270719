#pragma once

#include <exception>

#include "vyhost/Export.h"
#include "vyhost/foundation/Exception.h"

// The interrupt state and the graphics status word belong to the process and may be used on any
// thread.

/// Whether the user has asked to stop what is running.
VYHOST_API bool utIsInterruptPending() noexcept;
/// Raises or withdraws the request, as the user's key press does.
VYHOST_API void utSetInterruptPending(bool pending) noexcept;
/// Whether the code that was running has stopped for the request.
VYHOST_API bool utWasInterruptHandled() noexcept;
VYHOST_API void utSetInterruptHandled(bool handled) noexcept;

/// The bits of the graphics status word; 0 at first.
VYHOST_API int svGetVYStatus() noexcept;
VYHOST_API void svSetVYStatus(int bits) noexcept;
VYHOST_API void svClearVYStatus(int bits) noexcept;

namespace Quorvane::System {

/// Thrown to stop running code at the user's request.
class VYHOST_API InterruptException : public foundation::core::except::IException,
                                      public std::exception {
public:
    /// `handled`: whether the request has been answered already.
    explicit InterruptException(bool handled = false) : handled_(handled) {}

    bool wasHandled() const { return handled_; }
    const InterruptException* clone() const override { return new InterruptException(*this); }
    [[noreturn]] void rethrow() const override { throw *this; }
    const char* what() const noexcept override;

private:
    bool handled_;
};

/// Thrown when the user leaves the debugger, to stop everything that runs.
class VYHOST_API DbQuitException : public foundation::core::except::IException,
                                   public std::exception {
public:
    const DbQuitException* clone() const override { return new DbQuitException(*this); }
    [[noreturn]] void rethrow() const override { throw *this; }
    const char* what() const noexcept override;
};

}  // namespace Quorvane::System
