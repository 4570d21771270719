#include <memory>
#include <string>

#include "vyhost/array/References.h"
#include "vyhost/array/Strings.h"
#include "vyhost/array/Text.h"
#include "vyhost/foundation/BadAlloc.h"
#include "vyhost/java/Bridge.h"

#include "array/Raise.h"
#include "java/ArrayRef.h"
#include "java/Errors.h"
#include "java/Primitives.h"

namespace vyhost::java {
namespace {

namespace strings = Quorvane::String;
using matrix::ArrayPtr;

/// Bounds the recursion, and with it the local references held at once: one a level.
constexpr int maxDepth = 16;

/// What an opaque array refers to when it stands for a Java object.
class JavaObject final : public matrix::Referent {
public:
    explicit JavaObject(jobject object) : reference(nvjNewGlobalRef(object, false)) {
        if (!reference) throw foundation::core::except::bad_alloc();
    }
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;
    ~JavaObject() override { nvjDeleteGlobalRef(reference, false); }

    const jobject reference;
};

const JavaObject* wrappedObject(const qaArray_tag* array) {
    if (!matrix::holdsReferences(array) || !qaIsScalar(array)) return nullptr;
    return dynamic_cast<const JavaObject*>(matrix::getReferent(array, 0).get());
}

ArrayPtr wrap(jobject object) {
    ArrayPtr array = matrix::createReferenceArray(qaOPAQUE_CLASS, "java.lang.Object", {1, 1});
    matrix::setReferent(array.get(), 0, std::make_shared<JavaObject>(object));
    return array;
}

// Reflection boxes and unboxes all primitives alike, by way of an array of one element.

LocalRef<> box(JNIEnv* env, jobject single) {
    const auto reflection = owned<jclass>(env, nvjFindClass("java/lang/reflect/Array"));
    jmethodID get = checked(env, env->GetStaticMethodID(reflection.get(), "get",
                                                        "(Ljava/lang/Object;I)Ljava/lang/Object;"));
    return owned(env, env->CallStaticObjectMethod(reflection.get(), get, single, jint{0}));
}

LocalRef<> unbox(JNIEnv* env, const Primitive& primitive, jobject boxed) {
    const auto reflection = owned<jclass>(env, nvjFindClass("java/lang/reflect/Array"));
    jmethodID set =
        checked(env, env->GetStaticMethodID(reflection.get(), "set",
                                            "(Ljava/lang/Object;ILjava/lang/Object;)V"));
    LocalRef single = primitive.newArray(env, nullptr, 1);
    env->CallStaticVoidMethod(reflection.get(), set, single.get(), jint{0}, boxed);
    check(env);
    return single;
}

LocalRef<> stringToJava(JNIEnv* env, const strings::Element& text) {
    return text ? owned(env, nvjCreateStringFromUString(env, *text)) : LocalRef<>();
}

template <class Element>
LocalRef<> objectArray(JNIEnv* env, const char* elementClass, std::size_t count, Element element) {
    auto array = owned<jobjectArray>(
        env,
        nvjCreateObjectArray(count, owned<jclass>(env, nvjFindClass(elementClass)).get(), nullptr));
    for (std::size_t i = 0; i < count; ++i) {
        env->SetObjectArrayElement(array.get(), static_cast<jsize>(i), element(i).get());
        check(env);
    }
    return array;
}

LocalRef<> toJava(JNIEnv* env, const qaArray_tag* array, int depth) {
    if (!array) return {};
    if (const JavaObject* object = wrappedObject(array))
        return owned(env, env->NewLocalRef(object->reference));

    const std::size_t count = qaGetNumberOfElements(array);
    if (qaIsDouble(array) && qaGetM(array) == 0 && qaGetNumberOfDimensions(array) == 2 &&
        qaGetN(array) == 0)
        return {};
    if (strings::isNonMissingScalarText(array))
        return stringToJava(env, matrix::get_ustring(array));
    if (!qaIsVector(array) || qaIsComplex(array)) return toArrayRef(env, array);

    if (strings::isString(array)) {
        if (count == 1) return {};
        const strings::String texts = strings::getString(array);
        return objectArray(env, "java/lang/String", count,
                           [&](std::size_t i) { return stringToJava(env, texts[i]); });
    }
    if (qaIsCell(array) && depth < maxDepth) {
        return objectArray(env, "java/lang/Object", count, [&](std::size_t i) {
            return toJava(env, qaGetCell(array, i), depth + 1);
        });
    }
    const Primitive* primitive = primitiveOf(array);
    if (!primitive || !primitive->boxClass) return toArrayRef(env, array);
    LocalRef elements = elementsToJava(env, *primitive, array);
    if (count == 1) return box(env, elements.get());
    return elements;
}

ArrayPtr rowFromJava(JNIEnv* env, const Primitive& primitive, jobject elements) {
    const std::size_t dimensions[] = {
        1, static_cast<std::size_t>(env->GetArrayLength(static_cast<jarray>(elements)))};
    return elementsFromJava(env, primitive, elements, dimensions, qaREAL);
}

ArrayPtr fromJava(JNIEnv* env, jobject object, int depth) {
    if (!object) return ArrayPtr(qaCreateDoubleMatrix(0, 0, qaREAL));
    if (isInstance(env, object, "java/lang/String")) {
        return matrix::create(nvjGetUstring(env, static_cast<jstring>(object)));
    }
    for (const Primitive& primitive : primitives()) {
        if (!primitive.boxClass) continue;
        if (isInstance(env, object, primitive.arrayClass))
            return rowFromJava(env, primitive, object);
        if (isInstance(env, object, primitive.boxClass)) {
            return rowFromJava(env, primitive, unbox(env, primitive, object).get());
        }
    }
    if (!isInstance(env, object, "[Ljava/lang/Object;")) {
        return isArrayRef(env, object) ? fromArrayRef(env, object) : wrap(object);
    }

    if (depth == maxDepth)
        matrix::detail::raiseError("NORVIX:JavaBridge:NestedTooDeeply", {std::to_string(maxDepth)});
    const auto elements = static_cast<jobjectArray>(object);
    const jsize count = env->GetArrayLength(elements);
    ArrayPtr cell(qaCreateCellMatrix(1, static_cast<std::size_t>(count)));
    for (jsize i = 0; i < count; ++i) {
        const LocalRef element = owned(env, env->GetObjectArrayElement(elements, i));
        qaSetCell(cell.get(), static_cast<std::size_t>(i),
                  fromJava(env, element.get(), depth + 1).release());
    }
    return cell;
}

}  // namespace
}  // namespace vyhost::java

jobject javaConvertNorvixToClosestJavaObject(const qaArray_tag* array) {
    return vyhost::java::toJava(GetJNIEnvR(), array, 0).release();
}

qaArray_tag* javaConvertJavaObjectToClosestNorvixArray(jobject object) {
    return vyhost::java::fromJava(GetJNIEnvR(), object, 0).release();
}
