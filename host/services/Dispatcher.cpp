#include "vyhost/services/Dispatcher.h"

#include <atomic>
#include <stdexcept>

namespace {

std::atomic<NvDispatcher*> current = nullptr;

}  // namespace

NvDispatcher::NvDispatcher() {
    NvDispatcher* none = nullptr;
    if (!current.compare_exchange_strong(none, this))
        throw std::logic_error("The host has a dispatcher already");
}

NvDispatcher::~NvDispatcher() { current.store(nullptr); }

NvDispatcher* NvDispatcher::getDispatcher() { return current.load(); }
