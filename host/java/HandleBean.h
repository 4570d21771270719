#pragma once

#include "vyhost/objects/Conversion.h"

namespace vyhost::java {

/// The Java conversion of "handle scalar": an array of objects travels as a ZRBObject, which keeps
/// it with the host, and null as null.
class HandleBeanConversion final : public ovos::JavaTypeConversion {
public:
    ovos::OvoValue to(ovos::OvoValue array) const override;
    ovos::OvoValue from(ovos::OvoValue object) const override;
    const char* getJavaTypeName() const override;
};

}  // namespace vyhost::java
