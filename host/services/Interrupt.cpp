#include "vyhost/services/Interrupt.h"

#include <atomic>

namespace {

std::atomic<bool> pending = false;
std::atomic<bool> handled = false;
std::atomic<int> status = 0;

}  // namespace

bool utIsInterruptPending() noexcept { return pending; }
void utSetInterruptPending(bool value) noexcept { pending = value; }
bool utWasInterruptHandled() noexcept { return handled; }
void utSetInterruptHandled(bool value) noexcept { handled = value; }

int svGetVYStatus() noexcept { return status; }
void svSetVYStatus(int bits) noexcept { status |= bits; }
void svClearVYStatus(int bits) noexcept { status &= ~bits; }

namespace Quorvane::System {

const char* InterruptException::what() const noexcept { return "Operation terminated by user"; }
const char* DbQuitException::what() const noexcept { return "Debugger quit"; }

}  // namespace Quorvane::System
