#pragma once

#include "vyhost/Export.h"
#include "vyhost/objects/Interned.h"
#include "vyhost/objects/Value.h"

namespace ovos {

/// Converts between a registered type and another form. Both operations borrow their argument and
/// give something new that the caller owns; one object serves all threads.
class VYHOST_API OvoTypeConversion {
public:
    virtual ~OvoTypeConversion();

    /// A value of the registered type to the other form.
    virtual OvoValue to(OvoValue value) const = 0;
    /// The other form to a value of the registered type.
    virtual OvoValue from(OvoValue other) const = 0;
};

/// A conversion whose other form is a `jobject`; `to` gives a local reference.
class VYHOST_API JavaTypeConversion : public OvoTypeConversion {
public:
    /// The dotted name of the Java class.
    virtual const char* getJavaTypeName() const = 0;

    /// Takes the conversion for the current engine. Of two for one type the first is kept and the
    /// second deleted.
    static void addConversion(OvoId type, JavaTypeConversion* conversion);
    /// Null when there is none. Under "any": the generic conversion of host arrays.
    static JavaTypeConversion* getConversion(OvoId type);
};

}  // namespace ovos
