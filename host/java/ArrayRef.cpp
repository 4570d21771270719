/*
 * Carries engine arrays to Java and back as `NVArrayRef` objects, in one of two ways. An array
 * whose kind has a row in the table of primitives travels by value: its elements go into a Java
 * array and its token is 0. Any other array is kept on the host's side in `HeldArrays`, and the
 * Java object bears a token under which it is found again. `GenericConversion` offers both
 * directions to the type system and adds the handling of null and of foreign objects.
 */
#include "java/ArrayRef.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "vyhost/foundation/BadAlloc.h"
#include "vyhost/foundation/Unicode.h"
#include "vyhost/java/Bridge.h"

#include "array/Raise.h"
#include "java/Errors.h"
#include "java/HeldArrays.h"
#include "java/Primitives.h"

namespace vyhost::java {
namespace {

/// Looked up once. The global reference keeps the class loaded and so its members valid.
struct ArrayRefClass {
    explicit ArrayRefClass(JNIEnv* env) {
        const auto found = owned<jclass>(env, env->FindClass("com/quorvane/kwb/types/NVArrayRef"));
        const auto field = [&](const char* name, const char* signature) {
            return checked(env, env->GetFieldID(found.get(), name, signature));
        };
        // The parameters are class name, dimensions, complexity, elements and token. `toArrayRef`
        // passes them through a variadic call that checks neither order nor types, so the two must
        // change together.
        constructor = checked(env, env->GetMethodID(found.get(), "<init>",
                                                    "(Ljava/lang/String;[JZLjava/lang/Object;J)V"));
        className = field("className", "Ljava/lang/String;");
        dimensions = field("dimensions", "[J");
        complex = field("complex", "Z");
        elements = field("elements", "Ljava/lang/Object;");
        token = field("token", "J");
        // Made last, because no destructor runs when a constructor throws: a failed lookup above
        // leaves no global reference behind.
        type = static_cast<jclass>(env->NewGlobalRef(found.get()));
        if (!type) throw foundation::core::except::bad_alloc();
    }

    jclass type;
    jmethodID constructor;
    jfieldID className, dimensions, complex, elements, token;
};

// Initialised under the language's guard for local statics, so threads may race to the first call;
// if the lookup throws, the next call tries again. Member IDs are not bound to one `JNIEnv`, so
// all threads can share them.
const ArrayRefClass& arrayRefClass(JNIEnv* env) {
    static const ArrayRefClass found(env);
    return found;
}

LocalRef<> dimensionsToJava(JNIEnv* env, const qaArray_tag* array) {
    const std::size_t* first = qaGetDimensions(array);
    const std::vector<jlong> extents(first, first + qaGetNumberOfDimensions(array));
    const auto length = static_cast<jsize>(extents.size());
    auto result = owned<jlongArray>(env, env->NewLongArray(length));
    env->SetLongArrayRegion(result.get(), 0, length, extents.data());
    return result;
}

// Null gives no dimensions, which `readByValue` then turns down.
std::vector<std::size_t> dimensionsFromJava(JNIEnv* env, jlongArray dimensions) {
    if (!dimensions) return {};
    const jsize length = env->GetArrayLength(dimensions);
    std::vector<jlong> extents(static_cast<std::size_t>(length));
    if (length > 0) env->GetLongArrayRegion(dimensions, 0, length, extents.data());
    return {extents.begin(), extents.end()};
}

/// Null when the fields disagree. Reflection can make them, so none is taken on trust.
matrix::ArrayPtr readByValue(JNIEnv* env, const ArrayRefClass& members, jobject reference) {
    const auto name = owned<jstring>(env, env->GetObjectField(reference, members.className));
    const auto extents = owned<jlongArray>(env, env->GetObjectField(reference, members.dimensions));
    const auto elements = owned<jarray>(env, env->GetObjectField(reference, members.elements));
    const bool complex = env->GetBooleanField(reference, members.complex);

    const std::string className = rq::i18n::to_string(nvjGetUstring(env, name.get()));
    const auto all = primitives();
    const auto primitive = std::find_if(
        all.begin(), all.end(), [&](const Primitive& row) { return row.className == className; });
    // The class name alone proves nothing about the elements: "double" beside an `int[]` is
    // refused here, before anything reads them as the row's type.
    if (primitive == all.end() || !isInstance(env, elements.get(), primitive->arrayClass))
        return nullptr;
    // Logical and character arrays have no complex form.
    if (complex && (primitive->classId == qaLOGICAL_CLASS || primitive->classId == qaCHAR_CLASS))
        return nullptr;

    const std::vector<std::size_t> dimensions = dimensionsFromJava(env, extents.get());
    // A double is exact for every length that a Java array can have, and does not wrap around.
    double length = complex ? 2 : 1;
    // A complex element takes two Java elements: for a complex 2-by-3 array the product runs 2, 4,
    // 12, while a real one needs 6.
    for (const std::size_t extent : dimensions) length *= static_cast<double>(extent);
    // Without the test for two dimensions, an empty list would leave the product at 1 and match a
    // one-element array.
    if (dimensions.size() < 2 || length != env->GetArrayLength(elements.get())) return nullptr;
    return elementsFromJava(env, *primitive, elements.get(), dimensions,
                            complex ? qaCOMPLEX : qaREAL);
}

}  // namespace

LocalRef<> toArrayRef(JNIEnv* env, const qaArray_tag* array) {
    const ArrayRefClass& members = arrayRefClass(env);
    HeldArrays& held = HeldArrays::instance();
    held.releaseCollected(env);

    const Primitive* primitive = primitiveOf(array);
    const LocalRef name = owned(env, nvjCreateString(qaGetClassName(array)));
    const LocalRef dimensions = dimensionsToJava(env, array);
    const LocalRef elements = primitive ? elementsToJava(env, *primitive, array) : LocalRef<>();
    // 0 marks an array passed by value, so a held array must never get it as its token.
    const jlong token = primitive ? 0 : held.newToken();
    LocalRef reference =
        owned(env, env->NewObject(members.type, members.constructor, name.get(), dimensions.get(),
                                  qaIsComplex(array), elements.get(), token));
    // Held only once the Java object exists: if its construction throws, nothing stays behind
    // under the token.
    if (!primitive) held.hold(env, token, reference.get(), array);
    return reference;
}

// Null is ruled out first because JNI counts it as an instance of every class.
bool isArrayRef(JNIEnv* env, jobject object) {
    return object && env->IsInstanceOf(object, arrayRefClass(env).type);
}

// The reference must be a non-null `NVArrayRef`, since JNI reads the field unchecked. A token
// other than 0 decides alone; the remaining fields are then not read.
matrix::ArrayPtr fromArrayRef(JNIEnv* env, jobject reference) {
    const ArrayRefClass& members = arrayRefClass(env);
    HeldArrays& held = HeldArrays::instance();
    held.releaseCollected(env);

    const jlong token = env->GetLongField(reference, members.token);
    matrix::ArrayPtr array =
        token ? held.find(env, token, reference) : readByValue(env, members, reference);
    if (!array) matrix::detail::raiseError("NORVIX:JavaBridge:InvalidArrayRef");
    return array;
}

// The caller takes over the local reference.
ovos::OvoValue GenericConversion::to(ovos::OvoValue array) const {
    if (array.isNull()) return nullptr;
    return toArrayRef(GetJNIEnvR(), array.as<const qaArray_tag>()).release();
}

// The class is tested before `fromArrayRef` touches a field. The caller owns the resulting array.
ovos::OvoValue GenericConversion::from(ovos::OvoValue object) const {
    if (object.isNull()) return nullptr;
    JNIEnv* env = GetJNIEnvR();
    if (!isArrayRef(env, object.as<_jobject>())) {
        matrix::detail::raiseError("NORVIX:JavaConversion:InputParameterInstance",
                                   {getJavaTypeName()});
    }
    return fromArrayRef(env, object.as<_jobject>()).release();
}

// Must name the same class as the slashed form given to `FindClass`; it also fills in the error
// message of `from`.
const char* GenericConversion::getJavaTypeName() const {
    return "com.quorvane.kwb.types.NVArrayRef";
}

}  // namespace vyhost::java
