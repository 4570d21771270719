#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "vyhost/objects/Package.h"

namespace vyhost {

struct Registry;

class Namespace final : public ovos::OvoPackage {
public:
    /// Adds a namespace to the registry unless it has one of that name. `prefix` is the outer
    /// namespace's name and a dot, or empty.
    static void add(Registry& registry, const std::string& prefix,
                    std::unique_ptr<ovos::OvoNamespaceInfo> info);
    /// Adds, without descriptions, whatever is missing of a dotted name and its outer namespaces.
    static void ensure(Registry& registry, const std::string& name);

    Namespace(Registry& registry, ovos::OvoId name, std::unique_ptr<ovos::OvoNamespaceInfo> info);

    void addInnerNamespace(ovos::OvoNamespaceInfo* info) override;
    void addClass(ovos::OvoClassInfo* info, int, int) override;
    void addType(ovos::OvoDataType* type) override;

    const char* getName() const override { return name_.c_str(); }
    const ovos::OvoNamespaceInfo& getInfo() const override { return *info_; }
    std::vector<ovos::OvoDataType*> getTypes() const override;

private:
    std::string prefix() const { return std::string(getName()) + '.'; }

    Registry& registry_;
    const ovos::OvoId name_;
    const std::unique_ptr<ovos::OvoNamespaceInfo> info_;
    mutable std::mutex mutex_;
    std::vector<ovos::OvoDataType*> types_;
};

}  // namespace vyhost
