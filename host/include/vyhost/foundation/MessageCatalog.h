#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "vyhost/Export.h"
#include "vyhost/foundation/MessageId.h"

namespace rq::i18n {

/// The language in which messages are shown. This host has texts in one language.
class ZqLocale {
public:
    static ZqLocale global() { return {}; }
};

/// The texts of one catalog, from host/catalogs. Safe on any thread.
class VYHOST_API MessageCatalog {
public:
    struct VYHOST_API MessageNotFound : std::runtime_error {
        explicit MessageNotFound(const std::string& identifier);
    };

    /// A catalog that does not exist is one without messages.
    static MessageCatalog openCatalog(std::string_view name, const ZqLocale& locale);

    /// The message's text with the holes {0}, {1} ... filled. Throws `MessageNotFound`.
    static std::u16string get_message(const resource_core::BaseMsgID& message);

    bool contains(std::string_view key) const;
    /// The key's text as it stands in the catalog. Throws `MessageNotFound`.
    std::u16string get(std::string_view key) const;

private:
    explicit MessageCatalog(std::string_view name) : name_(name) {}

    std::string name_;
};

}  // namespace rq::i18n
