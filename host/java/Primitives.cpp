#include "java/Primitives.h"

#include <algorithm>

#include "java/Errors.h"

namespace vyhost::java {
namespace {

static_assert(sizeof(bool) == sizeof(jboolean) && sizeof(char16_t) == sizeof(jchar));

template <class T, auto create, auto write, auto read>
struct Access {
    using Array = decltype((std::declval<JNIEnv&>().*create)(0));

    static LocalRef<> newArray(JNIEnv* env, const void* values, jsize length) {
        LocalRef array = owned<Array>(env, (env->*create)(length));
        if (values) (env->*write)(array.get(), 0, length, static_cast<const T*>(values));
        return array;
    }
    static void readArray(JNIEnv* env, jobject array, void* values, jsize length) {
        if (length > 0) (env->*read)(static_cast<Array>(array), 0, length, static_cast<T*>(values));
    }
    static constexpr Primitive row(qaClassID id, const char* name, const char* array,
                                   const char* box) {
        return {id, name, array, box, newArray, readArray};
    }
};

#define VY_ROW(type, Name)                                                   \
    Access<type, &JNIEnv::New##Name##Array, &JNIEnv::Set##Name##ArrayRegion, \
           &JNIEnv::Get##Name##ArrayRegion>::row

constexpr Primitive table[] = {
    VY_ROW(jdouble, Double)(qaDOUBLE_CLASS, "double", "[D", "java/lang/Double"),
    VY_ROW(jfloat, Float)(qaSINGLE_CLASS, "single", "[F", "java/lang/Float"),
    VY_ROW(jbyte, Byte)(qaINT8_CLASS, "int8", "[B", "java/lang/Byte"),
    VY_ROW(jshort, Short)(qaINT16_CLASS, "int16", "[S", "java/lang/Short"),
    VY_ROW(jint, Int)(qaINT32_CLASS, "int32", "[I", "java/lang/Integer"),
    VY_ROW(jlong, Long)(qaINT64_CLASS, "int64", "[J", "java/lang/Long"),
    VY_ROW(jboolean, Boolean)(qaLOGICAL_CLASS, "logical", "[Z", "java/lang/Boolean"),
    VY_ROW(jchar, Char)(qaCHAR_CLASS, "char", "[C", "java/lang/Character"),
    VY_ROW(jbyte, Byte)(qaUINT8_CLASS, "uint8", "[B", nullptr),
    VY_ROW(jshort, Short)(qaUINT16_CLASS, "uint16", "[S", nullptr),
    VY_ROW(jint, Int)(qaUINT32_CLASS, "uint32", "[I", nullptr),
    VY_ROW(jlong, Long)(qaUINT64_CLASS, "uint64", "[J", nullptr),
};

#undef VY_ROW

std::size_t lengthOf(const qaArray_tag* array) {
    return qaGetNumberOfElements(array) * (qaIsComplex(array) ? 2 : 1);
}

}  // namespace

std::span<const Primitive> primitives() { return table; }

const Primitive* primitiveOf(const qaArray_tag* array) {
    const Primitive* found = std::find_if(std::begin(table), std::end(table), [&](const auto& row) {
        return row.classId == qaGetClassID(array);
    });
    if (found == std::end(table) || qaIsSparse(array) || lengthOf(array) > maxLength)
        return nullptr;
    return qaIsEmpty(array) || qaGetData(array) ? found : nullptr;
}

LocalRef<> elementsToJava(JNIEnv* env, const Primitive& primitive, const qaArray_tag* array) {
    return primitive.newArray(env, qaGetData(array), static_cast<jsize>(lengthOf(array)));
}

matrix::ArrayPtr elementsFromJava(JNIEnv* env, const Primitive& primitive, jobject elements,
                                  std::span<const std::size_t> dimensions,
                                  qaComplexity complexity) {
    matrix::ArrayPtr array(
        qaCreateNumericArray(dimensions.size(), dimensions.data(), primitive.classId, complexity));
    primitive.readArray(env, elements, qaGetWritableData(array.get()),
                        static_cast<jsize>(lengthOf(array.get())));
    return array;
}

bool isInstance(JNIEnv* env, jobject object, const char* slashedClass) {
    return object &&
           env->IsInstanceOf(object, owned<jclass>(env, env->FindClass(slashedClass)).get());
}

}  // namespace vyhost::java
