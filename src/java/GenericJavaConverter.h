#pragma once

#include "vydatatypes/core/JavaConverter.h"
#include "vyhost/array/Array.h"

#include "java/JavaClass.h"

namespace graphics::datatype {

/// The two directions of the host's generic conversion; both carry null.
jobject arrayToJava(const qaArray_tag* array);
matrix::ArrayPtr arrayFromJava(jobject object);

/// The Java converter of a type without a Java class of its own: its values travel as the host
/// arrays that the conversion `MC` makes and checks.
template <class MC>
class GenericJavaConverter : public AbstractJavaConverter {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override {
        const matrix::ArrayPtr array(MC().to(value).template as<qaArray_tag>());
        return arrayToJava(array.get());
    }
    ovos::OvoValue from(ovos::OvoValue object) const override {
        return MC().from(arrayFromJava(javaObjectOf(object)).get());
    }
    const char* getJavaTypeName() const override { return javaArrayRef.dotted; }
};

}  // namespace graphics::datatype
