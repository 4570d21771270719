#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "vyhost/services/SharedMutex.h"

namespace vytest {
namespace {

/// How often, in one round of four readers and a writer, a reader was inside beside the writer.
long overlapsInOneRound() {
    vyhost::SharedMutex mutex;
    std::atomic<int> writers{0}, readers{0};
    std::atomic<long> overlaps{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            for (int j = 0; j < 20'000; ++j) {
                const std::shared_lock lock(mutex);
                ++readers;
                if (writers.load() != 0) ++overlaps;
                --readers;
            }
        });
    }
    for (int j = 0; j < 5'000; ++j) {
        const std::lock_guard lock(mutex);
        ++writers;
        if (readers.load() != 0 || writers.load() != 1) ++overlaps;
        --writers;
    }
    for (std::thread& thread : threads) thread.join();
    return overlaps.load();
}

// A lock that fails this way fails seldom, so the test takes many rounds, each with a new lock.
TEST(SharedMutex, NoReaderIsLetInBesideAWriter) {
    for (int round = 0; round < 40; ++round) ASSERT_EQ(overlapsInOneRound(), 0) << round;
}

TEST(SharedMutex, TriesAsTheRulesSay) {
    vyhost::SharedMutex mutex;
    const auto elsewhere = [](auto attempt) {
        bool taken = false;
        std::thread([&] { taken = attempt(); }).join();
        return taken;
    };
    {
        const std::shared_lock reading(mutex);
        EXPECT_TRUE(elsewhere([&] {
            const bool taken = mutex.try_lock_shared();
            if (taken) mutex.unlock_shared();
            return taken;
        }));
        EXPECT_FALSE(elsewhere([&] { return mutex.try_lock(); }));
    }
    {
        const std::lock_guard writing(mutex);
        EXPECT_FALSE(elsewhere([&] { return mutex.try_lock_shared(); }));
        EXPECT_FALSE(elsewhere([&] { return mutex.try_lock(); }));
    }
    ASSERT_TRUE(mutex.try_lock());
    mutex.unlock();
}

}  // namespace
}  // namespace vytest
