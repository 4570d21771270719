#pragma once

#include <jni.h>

#include "vydatatypes/Export.h"
#include "vyhost/objects/Conversion.h"

namespace graphics::datatype {

/// Base of the Java converters. Making one calls no Java, so they exist without a virtual machine.
class VYDATATYPES_API AbstractJavaConverter : public ovos::JavaTypeConversion {
public:
    /// The environment that was set, or else the calling thread's.
    JNIEnv* getEnv() const;
    void setEnv(JNIEnv* env) { env_ = env; }

private:
    JNIEnv* env_ = nullptr;
};

}  // namespace graphics::datatype
