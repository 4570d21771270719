#pragma once

#include <type_traits>
#include <utility>

#include <jni.h>

namespace vyhost {

/// Owns one local reference, or none. Like the reference, it stays on the thread that made it.
template <class T = jobject>
class LocalRef {
public:
    LocalRef() = default;
    LocalRef(JNIEnv* env, T reference) noexcept : env_(env), reference_(reference) {}
    LocalRef(LocalRef&& other) noexcept : env_(other.env_), reference_(other.release()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U, T>>>
    LocalRef(LocalRef<U>&& other) noexcept : env_(other.env_), reference_(other.release()) {}

    LocalRef& operator=(LocalRef other) noexcept {
        std::swap(env_, other.env_);
        std::swap(reference_, other.reference_);
        return *this;
    }

    ~LocalRef() {
        if (reference_) env_->DeleteLocalRef(reference_);
    }

    T get() const noexcept { return reference_; }
    /// Hands the reference to the caller.
    T release() noexcept { return std::exchange(reference_, nullptr); }
    explicit operator bool() const noexcept { return reference_ != nullptr; }

private:
    template <class>
    friend class LocalRef;

    JNIEnv* env_ = nullptr;
    T reference_ = nullptr;
};

/// Without it some compilers deduce the default type from the converting constructor.
template <class T>
LocalRef(LocalRef<T>&&) -> LocalRef<T>;

}  // namespace vyhost
