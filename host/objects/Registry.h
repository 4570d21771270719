#pragma once

#include <memory>
#include <utility>

#include "vyhost/objects/Conversion.h"

#include "objects/Namespace.h"
#include "objects/RegisteredClass.h"
#include "objects/Table.h"

namespace vyhost {

/// All that is registered with an engine, or with every engine while they share their state.
/// Types, classes and namespaces are found by their dotted names.
struct Registry {
    /// Starts with the built-in types, conversions and namespaces.
    Registry();

    static Registry& current();

    /// Destroys one of the things it owns, namespaces last; false when none is left.
    bool destroyOne();

    Table<ovos::OvoId, ovos::OvoDataType*> types;
    /// By the other form, then the type.
    Table<std::pair<ovos::OvoId, ovos::OvoId>, std::unique_ptr<ovos::OvoTypeConversion>>
        conversions;
    Table<ovos::OvoId, std::unique_ptr<ovos::JavaTypeConversion>> javaConversions;
    Table<ovos::OvoId, std::unique_ptr<RegisteredClass>> classes;
    Table<ovos::OvoId, std::unique_ptr<Namespace>> namespaces;
};

}  // namespace vyhost
