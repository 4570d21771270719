/*
 * Builds Java strings, arrays and objects through JNI and keeps one failure flag for the whole
 * instance. Outcomes pass through check, and a method goes on to its next JNI call only while that
 * flag is clear, so null classes, ids and arrays are not passed on. Nothing resets the flag: an
 * instance that has failed once stays failed.
 */
#include "java/JavaOutput.h"

#include <limits>

#include "vyhost/foundation/Unicode.h"
#include "vyhost/java/Bridge.h"

#include "java/JavaConverterUtils.h"

namespace graphics::datatype {

// clearJavaException stands first so that short-circuiting cannot skip it: a pending exception is
// cleared even when the flag is already set.
bool JavaOutput::check(bool succeeded) {
    failed_ = clearJavaException(env_) || !succeeded || failed_;
    return !failed_;
}

// Goes through check, so a count that is too large sets the flag: 2147483648 is one more than a
// 32-bit jsize can express.
bool JavaOutput::canHold(std::size_t count) {
    return check(count <= static_cast<std::size_t>(std::numeric_limits<jsize>::max()));
}

LocalRef<jclass> JavaOutput::findClass(JavaClass type) {
    if (!check()) return {};
    LocalRef<jclass> found(env_, findJavaClass(env_, type.slashed().c_str()));
    check(static_cast<bool>(found));
    return found;
}

LocalRef<> JavaOutput::newObject(JavaClass type, const char* signature, JavaArguments arguments) {
    const LocalRef<jclass> found = findClass(type);
    const jmethodID id = found ? env_->GetMethodID(found.get(), "<init>", signature) : nullptr;
    // Without a class the id is null too, so one test covers both lookups.
    if (!check(id)) return {};
    LocalRef<> object(env_, env_->NewObjectA(found.get(), id, rawArguments(arguments).data()));
    check(static_cast<bool>(object));
    return object;
}

LocalRef<> JavaOutput::callStatic(JavaClass type, const char* method, const char* signature,
                                  JavaArguments arguments) {
    const LocalRef<jclass> found = findClass(type);
    const jmethodID id = found ? env_->GetStaticMethodID(found.get(), method, signature) : nullptr;
    if (!check(id)) return {};
    LocalRef<> result(
        env_, env_->CallStaticObjectMethodA(found.get(), id, rawArguments(arguments).data()));
    // Null can be a proper answer of the method, so just an exception counts as failure here,
    // unlike in newObject.
    check();
    return result;
}

LocalRef<> JavaOutput::newString(std::string_view text) {
    return newString(rq::i18n::to_ustring(text));
}

LocalRef<> JavaOutput::newString(std::u16string_view text) {
    if (!canHold(text.size())) return {};
    LocalRef<> string(env_, nvjCreateStringFromUString(env_, std::u16string(text)));
    check(static_cast<bool>(string));
    return string;
}

template <class Array, class Element>
LocalRef<> JavaOutput::newPrimitives(std::span<const Element> values,
                                     Array (JNIEnv::*create)(jsize),
                                     void (JNIEnv::*fill)(Array, jsize, jsize, const Element*)) {
    if (!canHold(values.size())) return {};
    const auto count = static_cast<jsize>(values.size());
    LocalRef<> array(env_, (env_->*create)(count));
    if (check(static_cast<bool>(array)))
        (env_->*fill)(static_cast<Array>(array.get()), 0, count, values.data());
    // Filling returns no status, so a second check looks for an exception before the array is
    // handed out.
    return check() ? std::move(array) : LocalRef<>();
}

LocalRef<> JavaOutput::newInts(std::span<const jint> values) {
    return newPrimitives(values, &JNIEnv::NewIntArray, &JNIEnv::SetIntArrayRegion);
}

LocalRef<> JavaOutput::newDoubles(std::span<const double> values) {
    return newPrimitives(values, &JNIEnv::NewDoubleArray, &JNIEnv::SetDoubleArrayRegion);
}

LocalRef<> JavaOutput::newStrings(std::span<const std::string> texts) {
    return newArray(javaString, texts.size(), [&](std::size_t i) { return newString(texts[i]); });
}

LocalRef<> JavaOutput::newStrings(std::span<const std::u16string> texts) {
    return newArray(javaString, texts.size(), [&](std::size_t i) { return newString(texts[i]); });
}

LocalRef<> JavaOutput::newArray(JavaClass elementType, std::size_t count,
                                const std::function<LocalRef<>(std::size_t)>& makeElement) {
    const LocalRef<jclass> found = findClass(elementType);
    // A failed class lookup has set the flag, so canHold refuses too and NewObjectArray gets no
    // null class.
    if (!canHold(count)) return {};
    LocalRef<jobjectArray> array(
        env_, env_->NewObjectArray(static_cast<jsize>(count), found.get(), nullptr));
    // The check comes before the bound, so it also runs after the last element: with a count of 2
    // it runs three times, the last one covering the storing of element 1.
    for (std::size_t i = 0; check(static_cast<bool>(array)) && i < count; ++i) {
        const LocalRef<> element = makeElement(i);
        env_->SetObjectArrayElement(array.get(), static_cast<jsize>(i), element.get());
    }
    return failed_ ? LocalRef<>() : LocalRef<>(std::move(array));
}

}  // namespace graphics::datatype
