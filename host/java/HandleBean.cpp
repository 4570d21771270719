#include "java/HandleBean.h"

#include "vyhost/array/Array.h"
#include "vyhost/foundation/BadAlloc.h"
#include "vyhost/java/Bridge.h"

#include "array/Raise.h"
#include "java/Errors.h"
#include "java/HeldArrays.h"

namespace vyhost::java {
namespace {

/// Looked up once. The global reference keeps the class loaded and so its members valid.
struct BeanClass {
    explicit BeanClass(JNIEnv* env) {
        const auto found = owned<jclass>(env, env->FindClass("com/quorvane/kwb/bean/ZRBObject"));
        constructor =
            checked(env, env->GetMethodID(found.get(), "<init>", "(Ljava/lang/String;J)V"));
        token = checked(env, env->GetFieldID(found.get(), "token", "J"));
        type = static_cast<jclass>(env->NewGlobalRef(found.get()));
        if (!type) throw foundation::core::except::bad_alloc();
    }

    jclass type;
    jmethodID constructor;
    jfieldID token;
};

const BeanClass& beanClass(JNIEnv* env) {
    static const BeanClass found(env);
    return found;
}

}  // namespace

ovos::OvoValue HandleBeanConversion::to(ovos::OvoValue value) const {
    if (value.isNull()) return nullptr;
    const auto* array = value.as<const qaArray_tag>();
    JNIEnv* env = GetJNIEnvR();
    const BeanClass& members = beanClass(env);
    HeldArrays& held = HeldArrays::instance();
    held.releaseCollected(env);

    const jlong token = held.newToken();
    const LocalRef name = owned(env, nvjCreateString(qaGetClassName(array)));
    LocalRef bean =
        owned(env, env->NewObject(members.type, members.constructor, name.get(), token));
    held.hold(env, token, bean.get(), array);
    return bean.release();
}

ovos::OvoValue HandleBeanConversion::from(ovos::OvoValue value) const {
    if (value.isNull()) return nullptr;
    const auto object = value.as<_jobject>();
    JNIEnv* env = GetJNIEnvR();
    const BeanClass& members = beanClass(env);
    if (!env->IsInstanceOf(object, members.type)) {
        matrix::detail::raiseError("NORVIX:JavaConversion:InputParameterInstance",
                                   {getJavaTypeName()});
    }
    HeldArrays& held = HeldArrays::instance();
    held.releaseCollected(env);
    matrix::ArrayPtr array = held.find(env, env->GetLongField(object, members.token), object);
    if (!array) matrix::detail::raiseError("NORVIX:JavaBridge:InvalidBean");
    return array.release();
}

const char* HandleBeanConversion::getJavaTypeName() const {
    return "com.quorvane.kwb.bean.ZRBObject";
}

}  // namespace vyhost::java
