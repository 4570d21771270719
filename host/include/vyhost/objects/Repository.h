#pragma once

#include <vector>

#include "vyhost/Export.h"
#include "vyhost/objects/Conversion.h"
#include "vyhost/objects/DataType.h"
#include "vyhost/objects/Interned.h"

namespace ovos {

/// The current engine's types and conversions. Safe on any thread.
class VYHOST_API OvoTypeRepository {
public:
    /// Takes the conversion. Of two for one pair the first is kept and the second deleted.
    static void addConversion(OvoId other, OvoId type, OvoTypeConversion* conversion);
    /// Null when there is none. Valid while the engine's repository lives.
    static OvoTypeConversion* getConversion(OvoId other, OvoId type);

    /// Registers a type outside every package, under its `getName`.
    static void addGlobalType(OvoDataType* type);
    /// A global type, or a package's type by its qualified name; null when there is none.
    static OvoDataType* getType(OvoId name);
};

}  // namespace ovos
