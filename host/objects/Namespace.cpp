/*
 * Maintains namespaces and places classes and types in them under dotted names. Namespaces,
 * whether described by a caller or filled in by `ensure`, go through `Namespace::add`, which joins
 * the prefix and the info's own name and registers the result if that name is free. Lookup uses
 * the full dotted name, so an inner namespace is found directly and not by way of its outer one.
 */
#include "objects/Namespace.h"

#include <algorithm>

#include "objects/Registry.h"

using ovos::internal::makeInterned;

namespace vyhost {
namespace {

// A null name counts as empty and leaves just the prefix.
ovos::OvoId qualified(const std::string& prefix, const char* name) {
    return makeInterned(prefix + (name ? name : ""));
}

// Serves for namespaces that are known only from a dotted name.
class Undescribed final : public ovos::OvoNamespaceInfo {
public:
    explicit Undescribed(std::string name) : name_(std::move(name)) {}

    const char* getName() const override { return name_.c_str(); }
    const char* getDescription() const override { return ""; }
    const char* getDetailedDescription() const override { return ""; }
    void setPackage(ovos::OvoPackage*) override {}

private:
    std::string name_;
};

}  // namespace

// Works from the outermost name inwards. For "norvix.ui" the first pass has start 0 and end 6 and
// adds "norvix"; the second has start 7 and end 9 and adds "ui" with the prefix "norvix."; start
// is then 10 and the loop ends.
void Namespace::ensure(Registry& registry, const std::string& name) {
    for (std::size_t start = 0; start < name.size();) {
        const std::size_t end = std::min(name.find('.', start), name.size());
        add(registry, name.substr(0, start),
            std::make_unique<Undescribed>(name.substr(start, end - start)));
        start = end + 1;
    }
}

void Namespace::add(Registry& registry, const std::string& prefix,
                    std::unique_ptr<ovos::OvoNamespaceInfo> info) {
    if (!info) return;
    const ovos::OvoId name = qualified(prefix, info->getName());
    if (name.empty()) return;
    auto created = std::make_unique<Namespace>(registry, name, std::move(info));
    Namespace& added = *created;
    // `setPackage` is called only once the namespace is registered. If the name was taken, `added`
    // must not be touched, because the new object has been given away and may be gone.
    if (registry.namespaces.add(name, std::move(created))) added.info_->setPackage(&added);
}

Namespace::Namespace(Registry& registry, ovos::OvoId name,
                     std::unique_ptr<ovos::OvoNamespaceInfo> info)
    : registry_(registry), name_(name), info_(std::move(info)) {}

void Namespace::addInnerNamespace(ovos::OvoNamespaceInfo* info) {
    std::unique_ptr<ovos::OvoNamespaceInfo> owned(info);
    add(registry_, prefix(), std::move(owned));
}

// Takes ownership of `info` at once, so it is freed if a later step throws. The two numbers are
// ignored.
void Namespace::addClass(ovos::OvoClassInfo* info, int, int) {
    std::unique_ptr<ovos::OvoClassInfo> owned(info);
    if (!owned) return;
    const ovos::OvoId name = qualified(prefix(), owned->getName());
    registry_.classes.add(name, RegisteredClass::define(name, std::move(owned)));
}

// The type is kept as a bare pointer and is not deleted here. Only a type that the registry
// accepted is listed, so a duplicate name adds nothing.
void Namespace::addType(ovos::OvoDataType* type) {
    if (!type) return;
    const ovos::OvoId name = qualified(prefix(), type->getName());
    // Held over both steps, so `getTypes` cannot run between the registration and the listing.
    const std::lock_guard lock(mutex_);
    if (registry_.types.add(name, type)) types_.push_back(type);
}

std::vector<ovos::OvoDataType*> Namespace::getTypes() const {
    const std::lock_guard lock(mutex_);
    // Returns a copy, which the caller can go through without the lock.
    return types_;
}

}  // namespace vyhost

namespace ovos {

OvoNamespaceInfo::~OvoNamespaceInfo() = default;

OvoPackage* OvoPackage::getNamespace(OvoId name) {
    return vyhost::Registry::current().namespaces.find(name);
}

void OvoPackage::addNamespace(OvoNamespaceInfo* info) {
    std::unique_ptr<OvoNamespaceInfo> owned(info);
    // The empty prefix makes this an outermost namespace.
    vyhost::Namespace::add(vyhost::Registry::current(), "", std::move(owned));
}

OvoPackage* omGetNamespace(const char* name) {
    return OvoPackage::getNamespace(makeInterned(name));
}

OvoPackage* omGetInnerNamespace(OvoPackage* outer, const char* name) {
    if (!outer) return nullptr;
    // For outer "norvix" and name "ui" this looks up "norvix.ui".
    return OvoPackage::getNamespace(vyhost::qualified(std::string(outer->getName()) + '.', name));
}

}  // namespace ovos
