// Meant for the thread sanitizer. The first test is also the process's first use of the library,
// so that every default, singleton and cache is made by racing threads.

#include <latch>
#include <thread>

#include <gtest/gtest.h>

#include "vyhost/objects/Engine.h"

#include "support/Exercise.h"

namespace vytest {
namespace {

constexpr int threadCount = 8;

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
    {
        std::latch start(threadCount);
        std::vector<std::jthread> threads;
        for (int i = 0; i < threadCount; ++i) {
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                accounts[i] = work(i);
            });
        }
    }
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
