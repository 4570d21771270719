/*
 * Covers how types and packages get registered: by loading the library, by initialising it again,
 * in a second engine, and through direct calls to register_datatype and register_package. Each
 * test creates its own engines, and the lookups that follow depend on which engine is current. The
 * switch for per-engine state outlives an engine and has to be put back.
 */
#include <thread>

#include <gtest/gtest.h>

#include "vydatatypes/Module.h"
#include "vydatatypes/core/EngineSingleton.h"
#include "vydatatypes/core/Registration.h"
#include "vydatatypes/geometry/ZLocation.h"
#include "vyhost/objects/Engine.h"
#include "vyhost/objects/Repository.h"
#include "vyhost/services/Module.h"

#include "support/Types.h"

namespace vytest {
namespace {

using namespace graphics::datatype;
using ovos::internal::makeInterned;

TEST(StartUp, TheLoaderRegistersOncePerEngine) {
    vyhost::Engine first;
    EXPECT_EQ(ovos::omGetNamespace(VY_PACKAGE_NAME), nullptr);
    // Loading does the registering: the namespace is null just above and present below, with no
    // explicit call in between.
    const vyhost::Module library(VY_LIBRARY_PATH);

    const ovos::OvoPackage* package = ovos::omGetNamespace(VY_PACKAGE_NAME);
    ASSERT_NE(package, nullptr);
    EXPECT_STREQ(package->getInfo().getDescription(), "");
    EXPECT_STREQ(package->getInfo().getDetailedDescription(), "no details");
    const auto types = package->getTypes();
    // A second initialisation must add nothing, so the type list taken before it is compared with
    // one taken after.
    NVInitialize_vydatatypes();
    EXPECT_EQ(package->getTypes(), types);

    const ovos::OvoDataType* ofFirst = Type("ZLocation").get();
    EXPECT_EQ(ofFirst, ZLocationDataType::getType());
    // From here on lookups go to the second engine while the first still exists. Its ZLocation is
    // another object, yet the default values are equal.
    vyhost::Engine second;
    EXPECT_NE(Type("ZLocation").get(), ofFirst);
    EXPECT_EQ(Type("ZLocation")->getDefaultValue(), ofFirst->getDefaultValue());
}

TEST(StartUp, WithoutPerEngineStateAllEnginesShareOneType) {
    vyhost::setPerEngineState(false);
    // Only an address leaves the lambda. The engine is gone by then, so the pointer may be
    // compared but not followed.
    const auto inNewEngine = [] {
        vyhost::Engine engine;
        return Type("ZLocation").get();
    };
    EXPECT_EQ(inNewEngine(), inNewEngine());
    // Put back because the test above expects engines to have types of their own.
    vyhost::setPerEngineState(true);
}

TEST(EngineSingleton, IsMadeOnceByManyThreadsAndAgainAfterAFailure) {
    // Static, since the constructor of a local class cannot use automatic variables of the
    // enclosing function.
    static std::atomic<int> attempts;
    struct FailsOnce {
        FailsOnce() {
            std::this_thread::yield();
            if (++attempts == 1) throw std::runtime_error("first");
        }
    };
    vyhost::Engine engine;
    // The failing attempt has to come before the threads start: an exception that leaves a thread
    // function ends the process.
    EXPECT_THROW(engineSingleton<FailsOnce>(), std::runtime_error);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            const vyhost::Engine::Join join(engine);
            engineSingleton<FailsOnce>();
        });
    }
    for (std::thread& thread : threads) thread.join();
    // One failed attempt and one successful one: 1 + 1 = 2. A remembered failure would leave 1,
    // and a second thread constructing as well would give 3.
    EXPECT_EQ(attempts, 2);
}

TEST(Registration, CreatesMissingNamespacesFromTheOutsideIn) {
    vyhost::Engine engine;
    static std::vector<std::string> asked;
    const DescriptionCallback record = [](const char* name) {
        asked.emplace_back(name);
        return "brief";
    };
    const DescriptionCallback nothing = [](const char*) -> const char* { return nullptr; };

    register_datatype("a.b.c", record, nothing, nullptr, ZLocationDataType::getType());
    // The call above has already created a.b, so asking for it again runs no callback and the list
    // stays at three names, outermost first.
    const ovos::OvoPackage* inner = register_package("a.b", record, nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"a", "a.b", "a.b.c"}));
    EXPECT_STREQ(inner->getInfo().getName(), "b");
    EXPECT_STREQ(inner->getInfo().getDetailedDescription(), "");
    EXPECT_EQ(ovos::OvoTypeRepository::getType(makeInterned("a.b.c.ZLocation")),
              ZLocationDataType::getType());

    // A null package name puts the type at the top level, where it is found without a prefix.
    register_datatype(nullptr, record, record, nullptr, ZLocationDataType::getType());
    EXPECT_EQ(ovos::OvoTypeRepository::getType(makeInterned("ZLocation")),
              ZLocationDataType::getType());
}

TEST(Registration, APackageThatTheHostDoesNotCreateIsAnError) {
    vyhost::Engine engine;
    const Error error = errorOf([] {
        // The leading dot makes the first segment of the name empty. The error reports the
        // requested name whole, not the segment that failed.
        register_datatype(".nameless.parent", nullptr, nullptr, nullptr,
                          ZLocationDataType::getType());
    });
    EXPECT_EQ(error.id, "NORVIX:vy:OVOSPackageNotFound");
    EXPECT_EQ(error.arguments, std::vector<std::string>{".nameless.parent"});
    EXPECT_TRUE(error.hooked);
}

}  // namespace
}  // namespace vytest
