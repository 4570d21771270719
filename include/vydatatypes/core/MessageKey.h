#pragma once

#include <string_view>

#include "vydatatypes/Export.h"
#include "vyhost/array/LegacyHook.h"
#include "vyhost/foundation/Exception.h"

/// Declares, at global scope, the key class of a catalogued message that takes `count` texts.
/// The message's text belongs in host/catalogs.
#define VY_MESSAGE_KEY(Namespace, Name, identifier, count)                       \
    namespace Namespace {                                                        \
    struct Name : ::resource_core::BaseMsgID {                                   \
        template <class... Texts>                                                \
        requires(sizeof...(Texts) == count) explicit Name(const Texts&... texts) \
            : BaseMsgID(identifier) {                                            \
            (addArgument(texts), ...);                                           \
        }                                                                        \
    };                                                                           \
    }                                                                            \
    static_assert(true)

namespace graphics::datatype {

template <class Key>
using Error = foundation::core::except::Exception<Key, std::exception, void>;

/// The usual way to raise an error: through the legacy hook.
template <class Key>
[[noreturn]] void throwError(const Key& key = Key()) {
    const Error<Key> error(key);
    matrix::detail::do_legacy_qa_error(error);
    throw error;
}

/// Raises an error without telling the legacy hook.
template <class Key>
[[noreturn]] void throwDirectly(const Key& key = Key()) {
    throw Error<Key>(key);
}

/// Raises the key's message under another identifier, without telling the legacy hook.
template <class Key>
[[noreturn]] void throwWithIdentifier(std::string_view identifier, const Key& key = Key()) {
    throw Error<Key>(key, identifier);
}

/// One of the throwers above, bound to a key without arguments: `hooked<Key>`, `unhooked<Key>`.
/// It lets a table say which error a case gets.
using Thrower = void (*)();

template <class Key>
[[noreturn]] void hooked() {
    throwError<Key>();
}

template <class Key>
[[noreturn]] void unhooked() {
    throwDirectly<Key>();
}

}  // namespace graphics::datatype
