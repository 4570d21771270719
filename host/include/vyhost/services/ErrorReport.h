#pragma once

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "vyhost/Export.h"
#include "vyhost/foundation/Exception.h"

struct qaArray_tag;

namespace Quorvane::NvException {

/// An error as the command line reports it: its identifier and its text. It can be thrown, as a
/// user error that has been dealt with already.
class VYHOST_API NvExceptionEnvelope : public foundation::core::except::IUserException,
                                       public std::exception {
public:
    /// The stack is not kept; null is usual.
    NvExceptionEnvelope(std::string identifier, std::u16string message, const qaArray_tag* stack,
                        bool);

    std::string GetID() const override { return identifier_; }
    std::u16string GetUnicodeMessageTxt() const override { return message_; }
    const char* what() const noexcept override { return text_.c_str(); }
    const NvExceptionEnvelope* clone() const override { return new NvExceptionEnvelope(*this); }
    [[noreturn]] void rethrow() const override { throw *this; }

    /// A new 1-by-1 array of an object of the class "NvException", whose properties "identifier"
    /// and "message" hold the two texts. The current engine gets the class if it has none.
    qaArray_tag* CreateOVOSOpaqueMatrix() const;

private:
    std::string identifier_;
    std::u16string message_;
    std::string text_;
};

/// Shows the error's text on the command-line output, unless an error logger is started: then each
/// started logger records it instead.
VYHOST_API void PrintErrorMessage(const NvExceptionEnvelope& error);

}  // namespace Quorvane::NvException

namespace Quorvane::ErrorRecovery {

/// The error made ready to be handed to host-language code, without showing it.
VYHOST_API NvException::NvExceptionEnvelope ProcessUnhandledNvExceptionWithoutDisplay(
    const NvException::NvExceptionEnvelope& error, const std::u16string& context);

}  // namespace Quorvane::ErrorRecovery

namespace vy::callbackservices {

/// Collects the errors that `PrintErrorMessage` is given while it is started, in their order.
/// Safe on any thread.
class VYHOST_API ErrorLogger {
public:
    ErrorLogger();
    ErrorLogger(const ErrorLogger&) = delete;
    ErrorLogger& operator=(const ErrorLogger&) = delete;
    virtual ~ErrorLogger();

    virtual void start();
    virtual void stop();
    /// Forgets what was collected; started or not, it stays so.
    virtual void clear();
    virtual std::vector<Quorvane::NvException::NvExceptionEnvelope> getLog() const;

    /// Records the error if started, and tells whether it did; `PrintErrorMessage` calls it.
    bool offer(const Quorvane::NvException::NvExceptionEnvelope& error);

private:
    mutable std::mutex mutex_;
    bool started_ = false;
    std::vector<Quorvane::NvException::NvExceptionEnvelope> log_;
};

}  // namespace vy::callbackservices
