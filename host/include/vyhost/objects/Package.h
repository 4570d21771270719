#pragma once

#include <vector>

#include "vyhost/Export.h"
#include "vyhost/objects/DataType.h"
#include "vyhost/objects/Interned.h"

namespace ovos {

class OvoClassInfo;
class OvoPackage;

/// Describes a namespace to be created.
class VYHOST_API OvoNamespaceInfo {
public:
    virtual ~OvoNamespaceInfo();

    /// The last component of the dotted name.
    virtual const char* getName() const = 0;
    virtual const char* getDescription() const = 0;
    virtual const char* getDetailedDescription() const = 0;
    /// Called once, with the namespace made from this description.
    virtual void setPackage(OvoPackage* package) = 0;
};

/// A namespace of the current engine. Safe on any thread. It takes the descriptions it is given;
/// of two things of one name the first is kept.
class VYHOST_API OvoPackage {
public:
    /// By dotted name; null when there is none.
    static OvoPackage* getNamespace(OvoId name);
    static void addNamespace(OvoNamespaceInfo* info);

    virtual void addInnerNamespace(OvoNamespaceInfo* info) = 0;
    virtual void addClass(OvoClassInfo* info, int, int) = 0;
    /// Makes the type known to the repository as this namespace's name, a dot and its `getName`.
    virtual void addType(OvoDataType* type) = 0;

    /// The dotted name.
    virtual const char* getName() const = 0;
    virtual const OvoNamespaceInfo& getInfo() const = 0;
    /// In the order in which they were added.
    virtual std::vector<OvoDataType*> getTypes() const = 0;

protected:
    ~OvoPackage() = default;
};

/// Null when there is no such namespace, or no outer one.
VYHOST_API OvoPackage* omGetNamespace(const char* name);
VYHOST_API OvoPackage* omGetInnerNamespace(OvoPackage* outer, const char* name);

}  // namespace ovos
