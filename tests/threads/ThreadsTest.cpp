// Meant for the thread sanitizer. The first test is also the process's first use of the library,
// so that every default, singleton and cache is made by racing threads.

#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "vyhost/objects/Engine.h"

#include "support/Exercise.h"

namespace vytest {
namespace {

constexpr int threadCount = 8;

/// Holds each thread that comes until the last has come, so that all start their work at once.
/// Built on a mutex and a condition variable: MinGW's C++ runtime waits on atomics (std::latch, the
/// semaphores, std::jthread's stop state) through a fallback that can lose a wake-up.
class StartGate {
public:
    explicit StartGate(int count) : missing_(count) {}

    void arriveAndWait() {
        std::unique_lock lock(mutex_);
        if (--missing_ == 0) {
            opened_.notify_all();
        } else {
            opened_.wait(lock, [this] { return missing_ == 0; });
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    int missing_;
};

/// Initialises the current engine, and gives an account of using every type in it.
std::vector<std::string> useEveryType() {
    std::vector<std::string> account;
    for (const Type& type : Type::all()) {
        account.push_back(exerciseValue(type, type->getDefaultValue()));
        for (auto values = type->getPossibleValues(); values.hasMoreElements();)
            account.push_back(exerciseValue(type, values.nextElement()));
        for (const char* text : {"red", "[0 1]", "on"}) account.push_back(exerciseText(type, text));
        for (const Array& array : {scalar(1), row({0, 0.5, 1})})
            account.push_back(exerciseArray(type, array));
    }
    return account;
}

/// Runs `work` on all threads at once, and expects the same account from each as from one alone.
void race(const std::function<std::vector<std::string>(int thread)>& work) {
    std::vector<std::vector<std::string>> accounts(threadCount);
    StartGate start(threadCount);
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&, i] {
            start.arriveAndWait();
            accounts[i] = work(i);
        });
    }
    for (std::thread& thread : threads) thread.join();
    vyhost::Engine alone;
    const std::vector<std::string> expected = useEveryType();
    for (const auto& account : accounts) EXPECT_EQ(account, expected);
}

TEST(Threads, SeveralEnginesEachWithSeveralThreads) {
    vyhost::Engine engines[threadCount / 2];
    race([&](int thread) {
        const vyhost::Engine::Join join(engines[thread / 2]);
        return useEveryType();
    });
}

TEST(Threads, EnginesThatComeAndGo) {
    race([](int) {
        vyhost::Engine own;
        return useEveryType();
    });
}

TEST(Threads, OneRepositoryForAllEngines) {
    vyhost::setPerEngineState(false);
    race([](int) {
        vyhost::Engine own;
        return useEveryType();
    });
    vyhost::setPerEngineState(true);
}

}  // namespace
}  // namespace vytest
