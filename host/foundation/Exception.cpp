#include "vyhost/foundation/Exception.h"

#include "vyhost/foundation/MessageCatalog.h"
#include "vyhost/foundation/Unicode.h"

namespace foundation::core::except {
namespace {

std::string textOf(const resource_core::BaseMsgID& message) {
    using rq::i18n::MessageCatalog;
    try {
        return rq::i18n::to_string(MessageCatalog::get_message(message));
    } catch (const MessageCatalog::MessageNotFound&) {
        return IMsgIDException::get_error_id(message);
    }
}

}  // namespace

IException::~IException() noexcept = default;

std::string IUserException::GetMessageTxt() const {
    return rq::i18n::to_string(GetUnicodeMessageTxt());
}

std::string IMsgIDException::get_error_id(const resource_core::BaseMsgID& message) {
    return message.catalog() + ':' + message.key();
}

IMsgIDException::IMsgIDException(const resource_core::BaseMsgID& message)
    : IMsgIDException(message, get_error_id(message)) {}

IMsgIDException::IMsgIDException(const resource_core::BaseMsgID& message,
                                 std::string_view identifier)
    : message_(message), identifier_(identifier), text_(textOf(message)) {}

IMsgIDException::IMsgIDException(const IMsgIDException&) = default;
IMsgIDException::~IMsgIDException() noexcept = default;

std::string IMsgIDException::GetID() const { return identifier_; }
std::u16string IMsgIDException::GetUnicodeMessageTxt() const { return rq::i18n::to_ustring(text_); }
const char* IMsgIDException::what() const noexcept { return text_.c_str(); }

}  // namespace foundation::core::except
