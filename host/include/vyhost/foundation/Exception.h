#pragma once

#include <exception>
#include <string>

#include <boost/exception/exception.hpp>

#include "vyhost/Export.h"
#include "vyhost/foundation/MessageId.h"

namespace foundation::core::except {

/// Root of the host's errors. They clone themselves, so `boost::exception_ptr` keeps them whole.
class VYHOST_API IException : public boost::exception, public boost::exception_detail::clone_base {
public:
    ~IException() noexcept override;
    virtual const char* what() const noexcept = 0;
};

/// An error meant for the user: an identifier and a readable text.
class VYHOST_API IUserException : public IException {
public:
    virtual std::string GetID() const = 0;
    virtual std::u16string GetUnicodeMessageTxt() const = 0;
    /// The text in UTF-8.
    std::string GetMessageTxt() const;
};

/// A user error whose text comes from a message catalog.
class VYHOST_API IMsgIDException : public IUserException {
public:
    /// The catalog, a colon and the key.
    static std::string get_error_id(const resource_core::BaseMsgID& message);

    ~IMsgIDException() noexcept override;

    const resource_core::BaseMsgID& GetMsgID() const { return message_; }
    std::string GetID() const override;
    /// The catalogued text; the message's identifier where the catalog has none.
    std::u16string GetUnicodeMessageTxt() const override;
    const char* what() const noexcept override;

protected:
    explicit IMsgIDException(const resource_core::BaseMsgID& message);
    IMsgIDException(const resource_core::BaseMsgID& message, std::string_view identifier);
    IMsgIDException(const IMsgIDException&);

private:
    resource_core::BaseMsgID message_;
    std::string identifier_;
    std::string text_;
};

/// The error of one message key, a class derived from `resource_core::BaseMsgID`.
template <class Key, class Base = std::exception, class = void>
class Exception : public IMsgIDException, public Base {
public:
    explicit Exception(const Key& key) : IMsgIDException(key) {}
    /// An error that shows the key's text under another identifier.
    Exception(const Key& key, std::string_view identifier) : IMsgIDException(key, identifier) {}

    const Exception* clone() const override { return new Exception(*this); }
    [[noreturn]] void rethrow() const override { throw *this; }
    const char* what() const noexcept override { return IMsgIDException::what(); }
};

/// Base of user errors that bring their own identifier and text.
template <class Base>
class Exception<IUserException, Base, void> : public IUserException, public Base {
public:
    const char* what() const noexcept override = 0;
};

}  // namespace foundation::core::except
