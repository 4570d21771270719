#pragma once

#include "vyhost/Export.h"

namespace ovos {

class OvoClass;

/// Describes a class to be added to a namespace. It lives as long as the class or any object of it.
class VYHOST_API OvoClassInfo {
public:
    virtual ~OvoClassInfo();

    /// The name within the namespace.
    virtual const char* getName() const = 0;
    /// Gives the class its superclasses, properties, methods and members; called once, before the
    /// class can be found. If it throws, the class is not added.
    virtual void initializeClass(OvoClass* definition) = 0;

    /// The native instance behind a new object of exactly this class: none unless overridden.
    virtual void* createInstance() const;
    /// Called with every instance that is not null when its object is deleted.
    virtual void destroyInstance(void* instance) const;
};

}  // namespace ovos
