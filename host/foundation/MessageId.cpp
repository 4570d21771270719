#include "vyhost/foundation/MessageId.h"

namespace resource_core {

BaseMsgID::BaseMsgID(std::string_view catalog, std::string_view key)
    : catalog_(catalog), key_(key) {}

BaseMsgID::BaseMsgID(std::string_view identifier)
    : BaseMsgID(identifier.substr(0, identifier.rfind(':')),
                identifier.substr(identifier.rfind(':') + 1)) {}

BaseMsgID::BaseMsgID(const BaseMsgID&) = default;
BaseMsgID& BaseMsgID::operator=(const BaseMsgID&) = default;
BaseMsgID::~BaseMsgID() = default;

void BaseMsgID::addArgument(const char* text) { addArgument(std::string_view(text ? text : "")); }
void BaseMsgID::addArgument(std::string_view text) { arguments_.emplace_back(std::string(text)); }
void BaseMsgID::addArgument(std::u16string_view text) {
    arguments_.emplace_back(std::u16string(text));
}

}  // namespace resource_core
