#include "java/HeldArrays.h"

#include <utility>

#include "java/Errors.h"

namespace vyhost::java {

HeldArrays& HeldArrays::instance() {
    // Never destroyed: Java threads may still convert while the process exits.
    static auto* const held = new HeldArrays;
    return *held;
}

jlong HeldArrays::newToken() {
    const std::lock_guard lock(mutex_);
    return ++lastToken_;
}

void HeldArrays::hold(JNIEnv* env, jlong token, jobject owner, const qaArray_tag* array) {
    matrix::ArrayPtr copy(qaCreateSharedDataCopy(array));
    const std::lock_guard lock(mutex_);
    Entry& entry = entries_[token];
    entry.array = std::move(copy);
    entry.owner = checked(env, env->NewWeakGlobalRef(owner));
}

matrix::ArrayPtr HeldArrays::find(JNIEnv* env, jlong token, jobject owner) {
    const std::lock_guard lock(mutex_);
    const auto found = entries_.find(token);
    if (found == entries_.end() || !env->IsSameObject(found->second.owner, owner)) return nullptr;
    return matrix::ArrayPtr(qaCreateSharedDataCopy(found->second.array.get()));
}

void HeldArrays::releaseCollected(JNIEnv* env) {
    // Destroyed after the lock is given up, since an array's objects may call back into the bridge.
    std::map<jlong, Entry> collected;
    const std::lock_guard lock(mutex_);
    if (entries_.empty() || !env->IsSameObject(canary_, nullptr)) return;

    if (canary_) env->DeleteWeakGlobalRef(std::exchange(canary_, nullptr));
    canary_ = checked(env, env->NewWeakGlobalRef(owned(env, env->NewByteArray(0)).get()));
    for (auto next = entries_.begin(); next != entries_.end();) {
        const auto entry = next++;
        if (!env->IsSameObject(entry->second.owner, nullptr)) continue;
        if (entry->second.owner) env->DeleteWeakGlobalRef(entry->second.owner);
        collected.insert(entries_.extract(entry));
    }
}

}  // namespace vyhost::java
