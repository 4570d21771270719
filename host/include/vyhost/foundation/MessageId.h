#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "vyhost/Export.h"

namespace resource_core {

/// Names one catalogued message and carries the texts for its holes.
class VYHOST_API BaseMsgID {
public:
    using Argument = std::variant<std::string, std::u16string>;

    BaseMsgID(std::string_view catalog, std::string_view key);
    /// From the catalog and the key joined by a colon.
    explicit BaseMsgID(std::string_view identifier);
    BaseMsgID(const BaseMsgID&);
    BaseMsgID& operator=(const BaseMsgID&);
    ~BaseMsgID();

    const std::string& catalog() const { return catalog_; }
    const std::string& key() const { return key_; }
    const std::vector<Argument>& arguments() const { return arguments_; }

    /// Null counts as the empty text.
    void addArgument(const char* text);
    void addArgument(std::string_view text);
    void addArgument(std::u16string_view text);

private:
    std::vector<Argument> arguments_;
    std::string catalog_;
    std::string key_;
};

}  // namespace resource_core
