#pragma once

#include "vydatatypes/core/JavaConverter.h"
#include "vydatatypes/text/TextString.h"

#include "java/JavaClass.h"

namespace graphics::datatype {

/// The texts of a value as a `java.lang.String[]`; null gives null.
jobject textsToJava(JNIEnv* env, const TextString* value);
/// A new array of the texts of a `java.lang.String[]`: a cell column of several, and otherwise a
/// char array. Null gives the empty char array.
matrix::ArrayPtr textsFromJava(JNIEnv* env, jobject strings);

/// The Java converter of a `TextString` type whose values are read from arrays by `MC`.
template <class MC>
class TextListJavaConverter : public AbstractJavaConverter {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override {
        return textsToJava(getEnv(), value.as<const TextString>());
    }
    ovos::OvoValue from(ovos::OvoValue object) const override {
        return MC().from(textsFromJava(getEnv(), javaObjectOf(object)).get());
    }
    const char* getJavaTypeName() const override { return javaStringArray.dotted; }
};

}  // namespace graphics::datatype
