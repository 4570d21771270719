#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "vyhost/Export.h"
#include "vyhost/array/Array.h"
#include "vyhost/objects/ClassInfo.h"
#include "vyhost/objects/Object.h"
#include "vyhost/objects/Property.h"

namespace vyhost {
class RegisteredClass;
}

namespace ovos {

/// The inputs of a method, borrowed; the first holds the object.
using OvoMethodInputs = std::span<const qaArray_tag* const>;
/// Gives the method's output, or null when it has none.
using OvoMethod = std::function<matrix::ArrayPtr(OvoMethodInputs)>;

/// A class of objects. It changes only while it is being defined, and is then safe on any thread.
/// Of two properties, methods or members of one name the first is kept; a class's own come before
/// those of its superclasses.
class VYHOST_API OvoClass : public std::enable_shared_from_this<OvoClass> {
public:
    /// The current engine's class of that dotted name; null when there is none.
    static const OvoClass* getClass(OvoId name);

    /// A class that no namespace knows; `OvoPackage::addClass` makes those that can be found.
    explicit OvoClass(OvoId name, std::unique_ptr<OvoClassInfo> info = nullptr);
    OvoClass(const OvoClass&) = delete;
    OvoClass& operator=(const OvoClass&) = delete;
    ~OvoClass();

    /// The dotted name.
    const char* getName() const { return name_.c_str(); }
    /// True of the class's own name too.
    bool isDerivedFrom(OvoId name) const;
    /// Both null when there is none.
    OvoPropInfo* findProperty(OvoId name) const;
    const OvoMethod* findMethod(OvoId name) const;
    /// The member's description, to be opened with `ovoiToEnum`; null when there is none.
    OvoInterfacePtr getEnumerationMember(OvoId name) const;

    OvoInterfacePtr createObject() const;

    // Defining.

    /// Raises a user error when the current engine has no such class.
    void addSuperclass(OvoId name);
    /// The repository's type of that name; raises a user error when there is none.
    static const OvoDataType* validatePropertyType(OvoId typeName);
    /// A property whose value each object stores.
    void addProperty(OvoId name, const OvoDataType* type);
    /// A computed property, read-only without a setter.
    void addProperty(OvoId name, const OvoDataType* type, OvoPropInfo::Getter getter,
                     OvoPropInfo::Setter setter = nullptr);
    void addMethod(OvoId name, OvoMethod method);
    /// A named object of this class that stands for a plain array.
    void addEnumerationMember(OvoId name, matrix::ArrayPtr underlying);

private:
    friend OvoInterface;
    friend vyhost::RegisteredClass;

    const OvoId name_;
    const std::unique_ptr<OvoClassInfo> info_;
    std::vector<std::shared_ptr<const OvoClass>> superclasses_;
    std::map<OvoId, OvoInterfacePtr> properties_;
    std::map<OvoId, OvoMethod> methods_;
    std::map<OvoId, OvoInterfacePtr> members_;
};

/// Describes one member of an enumeration class.
class VYHOST_API OvoEnumInfo final : public OvoInterface {
public:
    /// The member as a 1-by-1 object array, which lives as long as this description.
    const qaArray_tag* getValueArray() const { return valueArray_.get(); }

private:
    friend OvoClass;
    OvoEnumInfo(const OvoClass& enumeration, matrix::ArrayPtr underlying);

    matrix::ArrayPtr valueArray_;
};

/// Null unless the pointer holds a member's description.
VYHOST_API OvoEnumInfo* ovoiToEnum(const OvoInterfacePtr& description);

}  // namespace ovos

namespace vyhost {

struct ClassDefinition {
    struct StoredProperty {
        const char* name;
        const ovos::OvoDataType* type;
    };

    /// By their dotted names.
    std::vector<const char*> superclasses;
    std::vector<StoredProperty> properties;
    /// Adds whatever else the class has.
    std::function<void(ovos::OvoClass&)> initialize;
};

/// Adds a class to the current engine under a dotted name, with any namespace that is missing.
/// Gives the class of that name, which is the earlier one if there was one.
///
///     auto line = defineClass("demo.Line", {.properties = {{"Width", type}}}).createObject();
VYHOST_API const ovos::OvoClass& defineClass(const std::string& name,
                                             const ClassDefinition& definition = {});

}  // namespace vyhost
