#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "vydatatypes/core/JavaConverter.h"

#include "java/JavaClass.h"
#include "java/JavaErrors.h"
#include "java/JavaInput.h"
#include "java/JavaOutput.h"

// The Java forms of the geometry values that are made from their numbers and give them back as
// "getComponents".

namespace graphics::datatype {

/// "(DD)V" for two.
std::string doublesConstructor(std::size_t count);

/// A new object made by the class's constructor of as many doubles; null when that fails.
template <std::size_t count>
jobject newComponentsObject(JNIEnv* env, JavaClass type,
                            const std::array<double, count>& components) {
    const std::string signature = doublesConstructor(count);
    return [&]<std::size_t... i>(std::index_sequence<i...>) {
        return JavaOutput(env).newObject(type, signature.c_str(), {components[i]...}).release();
    }
    (std::make_index_sequence<count>());
}

/// The first `count` numbers of the object's components. Raises InputParameterInstance for an
/// object of another class, and JNIFailedCallingMethod when there are fewer.
std::vector<double> componentsOf(JNIEnv* env, jobject object, JavaClass type, std::size_t count,
                                 SourceLine where = SourceLine::current());

/// What a value's Java form is: its class, and how the value gives and takes its numbers.
template <class Value, std::size_t count>
struct ComponentsForm {
    JavaClass javaClass;
    /// The type's name for InputMustNotBeNull; without one, a null object is the null value.
    const char* typeName;
    std::array<double, count> (*numbers)(const Value&);
    /// A new value, which may check or change the numbers.
    Value* (*make)(std::span<const double, count>);
};

/// The Java converter of such a form. Null goes out as null.
template <class Value, std::size_t count, const ComponentsForm<Value, count>& form>
class ComponentsJavaConverter : public AbstractJavaConverter {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override {
        if (value.isNull()) return nullptr;
        return newComponentsObject(getEnv(), form.javaClass,
                                   form.numbers(*value.as<const Value>()));
    }

    ovos::OvoValue from(ovos::OvoValue object) const override {
        if (object.isNull() && !form.typeName) return nullptr;
        requireJavaObject(javaObjectOf(object), form.typeName);
        const std::vector<double> read =
            componentsOf(getEnv(), javaObjectOf(object), form.javaClass, count);
        return form.make(std::span<const double, count>(read.data(), count));
    }

    const char* getJavaTypeName() const override { return form.javaClass.dotted; }
};

}  // namespace graphics::datatype
