/*
 * Implements classes: finding them in the current registry, filling them with members, and
 * searching those members through the superclasses. `defineClass` wraps a ClassDefinition in a
 * DefinedClassInfo and registers it, and `initializeClass` later copies the definition into the
 * class through the `add` methods. Superclasses and property types are resolved when they are
 * added, so they must be registered first.
 */
#include "vyhost/objects/Class.h"

#include <algorithm>

#include "vyhost/objects/Repository.h"

#include "array/Raise.h"
#include "objects/Registry.h"

using matrix::detail::raiseError;
using ovos::internal::makeInterned;

namespace ovos {

OvoClassInfo::~OvoClassInfo() = default;
// Unless a class info overrides this, its objects have no instance.
void* OvoClassInfo::createInstance() const { return nullptr; }
void OvoClassInfo::destroyInstance(void*) const {}

const OvoClass* OvoClass::getClass(OvoId name) {
    const vyhost::RegisteredClass* registered = vyhost::Registry::current().classes.find(name);
    return registered ? &registered->get() : nullptr;
}

OvoClass::OvoClass(OvoId name, std::unique_ptr<OvoClassInfo> info)
    : name_(name), info_(std::move(info)) {}

OvoClass::~OvoClass() = default;

// A class counts as derived from itself. Otherwise the search climbs through all superclasses
// recursively.
bool OvoClass::isDerivedFrom(OvoId name) const {
    return name == name_ || std::ranges::any_of(superclasses_, [name](const auto& superclass) {
               return superclass->isDerivedFrom(name);
           });
}

// The class's own property hides an inherited one. Superclasses are searched depth first in the
// order they were added, so if A and then B were added and both have `x`, A's is found.
OvoPropInfo* OvoClass::findProperty(OvoId name) const {
    const auto own = properties_.find(name);
    // The cast relies on `addProperty`, which stores OvoPropInfo objects under the general pointer
    // type.
    if (own != properties_.end()) return static_cast<OvoPropInfo*>(own->second.get());
    for (const auto& superclass : superclasses_) {
        if (OvoPropInfo* inherited = superclass->findProperty(name)) return inherited;
    }
    return nullptr;
}

// Follows the same order as `findProperty`. The result points into the class that has the method,
// so it must not outlive that class.
const OvoMethod* OvoClass::findMethod(OvoId name) const {
    const auto own = methods_.find(name);
    if (own != methods_.end()) return &own->second;
    for (const auto& superclass : superclasses_) {
        if (const OvoMethod* inherited = superclass->findMethod(name)) return inherited;
    }
    return nullptr;
}

// Unlike properties and methods, enumeration members are not looked for in superclasses.
OvoInterfacePtr OvoClass::getEnumerationMember(OvoId name) const {
    const auto found = members_.find(name);
    return found == members_.end() ? nullptr : found->second;
}

OvoInterfacePtr OvoClass::createObject() const {
    OvoInterfacePtr object(new OvoInterface(*this));
    if (info_) object->instance_ = info_->createInstance();
    return object;
}

void OvoClass::addSuperclass(OvoId name) {
    const OvoClass* superclass = getClass(name);
    if (!superclass) raiseError("NORVIX:class:UnknownClass", {name.c_str()});
    // Shared ownership keeps the superclass alive as long as this class.
    superclasses_.push_back(superclass->shared_from_this());
}

const OvoDataType* OvoClass::validatePropertyType(OvoId typeName) {
    const OvoDataType* type = OvoTypeRepository::getType(typeName);
    if (!type) raiseError("NORVIX:class:UnknownType", {typeName.c_str()});
    return type;
}

void OvoClass::addProperty(OvoId name, const OvoDataType* type) {
    addProperty(name, type, nullptr);
}

void OvoClass::addProperty(OvoId name, const OvoDataType* type, OvoPropInfo::Getter getter,
                           OvoPropInfo::Setter setter) {
    if (!type) raiseError("NORVIX:class:UnknownType", {""});
    OvoInterfacePtr property(new OvoPropInfo(name, *type, std::move(getter), std::move(setter)));
    // The first property of a name is kept, and a later one is dropped without an error. Methods
    // and enumeration members follow the same rule.
    properties_.try_emplace(name, std::move(property));
}

void OvoClass::addMethod(OvoId name, OvoMethod method) {
    methods_.try_emplace(name, std::move(method));
}

void OvoClass::addEnumerationMember(OvoId name, matrix::ArrayPtr underlying) {
    members_.try_emplace(name, OvoInterfacePtr(new OvoEnumInfo(*this, std::move(underlying))));
}

}  // namespace ovos

namespace vyhost {
namespace {

class DefinedClassInfo final : public ovos::OvoClassInfo {
public:
    DefinedClassInfo(std::string name, const ClassDefinition& definition)
        : name_(std::move(name)), definition_(&definition) {}

    const char* getName() const override { return name_.c_str(); }

    void initializeClass(ovos::OvoClass* defined) override {
        // The definition is used once and then forgotten, because it belongs to the caller of
        // `defineClass` and may be gone afterwards. The bindings refer to the caller's object and
        // copy nothing.
        const auto& [superclasses, properties, initialize] = *std::exchange(definition_, nullptr);
        for (const char* name : superclasses) defined->addSuperclass(makeInterned(name));
        for (const auto& [name, type] : properties) defined->addProperty(makeInterned(name), type);
        // Runs last, so the callback sees the superclasses and properties already in place.
        if (initialize) initialize(*defined);
    }

private:
    std::string name_;
    const ClassDefinition* definition_;
};

}  // namespace

const ovos::OvoClass& defineClass(const std::string& name, const ClassDefinition& definition) {
    Registry& registry = Registry::current();
    const ovos::OvoId id = makeInterned(name);
    const std::size_t dot = name.rfind('.');
    // For "norvix.ui.Figure" the last dot is at 9, which gives "Figure" here and the namespace
    // "norvix.ui" below. Without a dot, `npos + 1` wraps to 0 and the whole name is kept.
    auto info = std::make_unique<DefinedClassInfo>(name.substr(dot + 1), definition);
    registry.classes.add(id, RegisteredClass::define(id, std::move(info)));
    if (dot != std::string::npos) Namespace::ensure(registry, name.substr(0, dot));
    return registry.classes.find(id)->get();
}

}  // namespace vyhost
