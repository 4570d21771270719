// This program replaces the global allocation functions so that a test can make one allocation
// fail; that is why these tests are a program of their own.

#include <cstdlib>
#include <functional>
#include <new>
#include <optional>

#include <gtest/gtest.h>

#include "vyhost/gui/Callback.h"

#include "support/Types.h"

namespace {

/// How many more allocations of this thread succeed before one fails; negative while none is to.
thread_local long allocationsBeforeFailure = -1;

}  // namespace

void* operator new(std::size_t size) {
    if (allocationsBeforeFailure == 0) {
        allocationsBeforeFailure = -1;
        throw std::bad_alloc();
    }
    if (allocationsBeforeFailure > 0) --allocationsBeforeFailure;
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace vytest {
namespace {

/// Runs the call with the allocation of that number, counted from 0, failing.
void withFailingAllocation(long number, const std::function<void()>& call) {
    struct Disarm {
        ~Disarm() { allocationsBeforeFailure = -1; }
    } const disarm;
    allocationsBeforeFailure = number;
    call();
}

TEST(CallbackAllocation, EveryAllocationThatFailsWhileTheHostMakesTheCallbackIsCreateCallback) {
    bool reachesTheHost = false;
    withFailingAllocation(0, [&] {
        try {
            DestroyNvCallback(NvCallback::createFromString("probe"));
        } catch (const std::bad_alloc&) {
            reachesTheHost = true;
        }
    });
    if (!reachesTheHost)
        GTEST_SKIP() << "the host's libraries keep allocation functions of their own";

    const Type type("Callback");
    const struct {
        const char* name;
        std::function<ovos::OwnedValue()> convert;
    } inputs[] = {
        {"text", [&] { return type.fromText("disp(1)"); }},
        {"character row", [&, code = chars("disp(1)")] { return type.fromArray(code); }},
        {"cell array", [&, code = cell({functionHandle("f"), chars("x"),
                                        row({1, 2})})] { return type.fromArray(code); }},
    };
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.name);
        long failing = 0;
        for (;; ++failing) {
            std::optional<ovos::OwnedValue> made;
            const Error error =
                errorOf([&] { withFailingAllocation(failing, [&] { made = input.convert(); }); });
            if (error.id.empty()) break;
            EXPECT_EQ(error.id, "NORVIX:datatypes:callback:CreateCallback") << failing;
            EXPECT_FALSE(made);
        }
        // Allocations were made, and each one failed in turn before one conversion succeeded.
        EXPECT_GT(failing, 0);
    }
}

}  // namespace
}  // namespace vytest
