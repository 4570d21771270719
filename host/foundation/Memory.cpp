#include "vyhost/foundation/Memory.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "vyhost/foundation/BadAlloc.h"

namespace foundation::core::except {

const char* detail::bad_alloc_impl::what() const noexcept { return "Out of memory."; }

boost::exception_detail::clone_impl<detail::bad_alloc_impl> bad_alloc() {
    return boost::exception_detail::clone_impl<detail::bad_alloc_impl>(detail::bad_alloc_impl());
}

}  // namespace foundation::core::except

namespace {

template <class Char>
Char* duplicate(const Char* text) {
    if (!text) return nullptr;
    const std::size_t bytes = (std::char_traits<Char>::length(text) + 1) * sizeof(Char);
    void* copy = utMalloc(bytes);
    if (!copy) throw foundation::core::except::bad_alloc();
    return static_cast<Char*>(std::memcpy(copy, text, bytes));
}

}  // namespace

void* utMalloc(std::size_t size) noexcept { return std::malloc(size); }
void utFree(void* block) noexcept { std::free(block); }

char* utStrdup(const char* text) { return duplicate(text); }
char16_t* utf16_strdup(const char16_t* text) { return duplicate(text); }
std::size_t utStrlen(const char* text) noexcept { return text ? std::strlen(text) : 0; }
