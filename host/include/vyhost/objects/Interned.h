#pragma once

#include <string>
#include <string_view>

#include "vyhost/Export.h"

namespace ovos {

/// An interned name: equal names give equal identifiers, in every engine and until the process
/// ends. The default is the identifier of the empty name.
class OvoId {
public:
    constexpr OvoId() = default;
    explicit constexpr OvoId(const std::string* interned) : name_(interned) {}

    const char* c_str() const { return name_ ? name_->c_str() : ""; }
    bool empty() const { return name_ == nullptr; }
    auto operator<=>(const OvoId&) const = default;

private:
    const std::string* name_ = nullptr;
};

namespace internal {

VYHOST_API OvoId makeInterned(std::string_view name);
/// Null counts as the empty name.
VYHOST_API OvoId makeInterned(const char* name);

}  // namespace internal
}  // namespace ovos
