/*
 * Enters data types, their packages and their conversions in the host's repositories, and looks
 * them up again. Registering a type first makes its package, with any parent packages that do not
 * exist yet, then adds the type and files its conversions under the type's qualified name. The
 * lookup functions at the end throw instead of returning null, so their callers get a reference
 * they can use directly.
 */
#include "vydatatypes/core/Registration.h"

#include <string>

#include "vydatatypes/core/PlainText.h"
#include "vyhost/objects/Repository.h"

#include "frame/PackageErrors.h"

VY_MESSAGE_KEY(component_NORVIX::catalog_vy, key_ConversionNotFound, "NORVIX:vy:ConversionNotFound",
               2);
VY_MESSAGE_KEY(component_NORVIX::catalog_vy, key_UnknownDataType, "NORVIX:vy:UnknownDataType", 1);

namespace graphics::datatype {
namespace {

using ovos::internal::makeInterned;

class VYNamespaceInfo final : public ovos::OvoNamespaceInfo {
public:
    // Both descriptions must be non-null, because they are copied into strings; describe() sees to
    // that by giving "" when there is no callback.
    VYNamespaceInfo(std::string name, const char* description, const char* detailedDescription)
        : name_(std::move(name)),
          description_(description),
          detailedDescription_(detailedDescription) {}

    // The pointers handed out by these getters point into the object's own strings and last only
    // as long as it does.
    const char* getName() const override { return name_.c_str(); }
    const char* getDescription() const override { return description_.c_str(); }
    const char* getDetailedDescription() const override { return detailedDescription_.c_str(); }
    void setPackage(ovos::OvoPackage* package) override { package_ = package; }

private:
    ovos::OvoPackage* package_ = nullptr;
    std::string name_;
    std::string description_;
    std::string detailedDescription_;
};

const char* describe(DescriptionCallback callback, const std::string& name) {
    return callback ? orEmpty(callback(name.c_str())) : "";
}

}  // namespace

void throwOVOSPackageNotFound(const component_NORVIX::catalog_vy::key_OVOSPackageNotFound& key) {
    throwError(key);
}

ovos::OvoPackage* register_namespace(const char* name, DescriptionCallback description,
                                     DescriptionCallback detailedDescription) {
    const std::string path = orEmpty(name);
    // An existing package is returned unchanged, and the description callbacks are not called for
    // it. This also ends the recursion early when a parent is already there.
    if (auto* existing = ovos::OvoPackage::getNamespace(makeInterned(path))) return existing;

    // The callbacks receive the full path, while the new entry keeps only its last part: for
    // "a.b.c" they are asked about "a.b.c" and the entry is named "c".
    const auto newInfo = [&](std::string ownName) {
        const char* brief = describe(description, path);
        return new VYNamespaceInfo(std::move(ownName), brief, describe(detailedDescription, path));
    };
    // Splitting at the last dot makes parents come first: "a.b.c" registers "a.b", which registers
    // "a". A path without a dot goes in at the top level.
    const std::size_t dot = path.rfind('.');
    if (dot == path.npos) {
        ovos::OvoPackage::addNamespace(newInfo(path));
    } else if (auto* parent = register_namespace(path.substr(0, dot).c_str(), description,
                                                 detailedDescription)) {
        parent->addInnerNamespace(newInfo(path.substr(dot + 1)));
    }
    // Looked up afresh, so the caller gets the package as the repository knows it, not the info
    // object made above.
    return ovos::OvoPackage::getNamespace(makeInterned(path));
}

ovos::OvoPackage* register_package(const char* name, DescriptionCallback description,
                                   DescriptionCallback detailedDescription) {
    return register_namespace(name, description, detailedDescription);
}

void register_datatype(const char* packageName, DescriptionCallback description,
                       DescriptionCallback detailedDescription, const char*,
                       ovos::OvoDataType* type) {
    // An empty package name makes the type global; no package is looked up or created.
    if (!*orEmpty(packageName)) return ovos::OvoTypeRepository::addGlobalType(type);

    ovos::OvoPackage* package = register_namespace(packageName, description, detailedDescription);
    if (!package)
        throwOVOSPackageNotFound(
            component_NORVIX::catalog_vy::key_OVOSPackageNotFound(packageName));
    package->addType(type);
}

const char* getPackageDescription(const char*) { return ""; }
const char* getPackageDetailedDescription(const char*) { return "no details"; }

void registerInDatatypePackage(ovos::OvoDataType* type) {
    register_datatype(VY_PACKAGE_NAME, getPackageDescription, getPackageDetailedDescription,
                      nullptr, type);
}

void registerType(ovos::OvoDataType* type, std::unique_ptr<ovos::OvoTypeConversion> arrayConversion,
                  std::unique_ptr<ovos::OvoTypeConversion> textConversion,
                  std::unique_ptr<ovos::JavaTypeConversion> javaConversion) {
    const ovos::OvoId any = makeInterned("any");
    const ovos::OvoId text = makeInterned("asciiString");
    // The id joins package and type name with a dot. The lookups below need this same qualified
    // form to find the conversions.
    const ovos::OvoId id = makeInterned(std::string(VY_PACKAGE_NAME ".") + type->getName());
    // The type goes in before any release(), so if this call throws, the unique_ptrs still delete
    // the conversions. Each release() below then gives up ownership to the repository call.
    registerInDatatypePackage(type);
    ovos::OvoTypeRepository::addConversion(any, id, arrayConversion.release());
    ovos::OvoTypeRepository::addConversion(text, id, textConversion.release());
    ovos::JavaTypeConversion::addConversion(id, javaConversion.release());
}

const ovos::OvoTypeConversion& registeredConversion(const char* other, const char* type) {
    const auto* conversion =
        ovos::OvoTypeRepository::getConversion(makeInterned(other), makeInterned(type));
    // The error names both sides of the pair, since either one may be the misspelt name.
    if (!conversion) throwError(component_NORVIX::catalog_vy::key_ConversionNotFound(other, type));
    return *conversion;
}

const ovos::JavaTypeConversion& registeredJavaConversion(const char* type) {
    const auto* conversion = ovos::JavaTypeConversion::getConversion(makeInterned(type));
    // Java conversions are stored by type alone, so the fixed word "Java" fills the place of the
    // other type in the message.
    if (!conversion) throwError(component_NORVIX::catalog_vy::key_ConversionNotFound("Java", type));
    return *conversion;
}

const ovos::OvoDataType& registeredDataType(const char* type) {
    const auto* found = ovos::OvoTypeRepository::getType(makeInterned(type));
    if (!found) throwError(component_NORVIX::catalog_vy::key_UnknownDataType(type));
    return *found;
}

}  // namespace graphics::datatype
