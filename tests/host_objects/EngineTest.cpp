/*
 * Checks what belongs to an engine and how long it lasts: the current engine of a thread, the type
 * repository, the namespaces and the numbered storage slots. Probe objects are put into the
 * repository and the storage, and their destructors write to a log or look entries up, which shows
 * which copy was kept and in what order an engine takes its contents down. Most calls act on the
 * current engine, so a thread has to join an engine before it can use that engine's entries.
 */
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "vyhost/objects/Engine.h"
#include "vyhost/objects/EngineStorage.h"
#include "vyhost/objects/Package.h"

#include "host_objects/Fixtures.h"

namespace {

using namespace ovos;
using vyhost::Engine;
using Storage = foundation::rvx::Detail<foundation::rvx::scope::Kdq>;

/// A conversion that runs a function when it is destroyed.
struct Probe final : OvoTypeConversion {
    // The action runs inside the destructor, while the engine may be in the middle of its
    // teardown, so whatever it captures must outlive the engine.
    explicit Probe(std::function<void()> action = [] {}) : atEnd(std::move(action)) {}
    ~Probe() override { atEnd(); }
    OvoValue to(OvoValue value) const override { return value; }
    OvoValue from(OvoValue other) const override { return other; }

    std::function<void()> atEnd;
};

// Hands the finished package back through a pointer given by the test. If the namespace is
// refused, setPackage is not called and that pointer keeps its old value.
struct Info final : OvoNamespaceInfo {
    Info(const char* ownName, OvoPackage** result) : name(ownName), package(result) {}
    const char* getName() const override { return name; }
    const char* getDescription() const override { return "about"; }
    const char* getDetailedDescription() const override { return ""; }
    void setPackage(OvoPackage* made) override { *package = made; }

    const char* name;
    OvoPackage** package;
};

std::uint64_t nextId() { return Storage::getNextID(typeid(Probe)); }
// Gives null for an empty slot, so a test can ask without inserting anything.
void* stored(std::uint64_t slot) {
    auto* entry = Storage::find(slot, typeid(Probe));
    return entry ? entry->get() : nullptr;
}
// The entry carries its own deleter, since the storage sees just a void pointer. The result is the
// object that the slot holds afterwards: if the slot was taken, that is the earlier one and the
// new probe is destroyed.
void* store(std::uint64_t slot, Probe* probe = new Probe) {
    Storage::Entry entry(probe, [](void* held) { delete static_cast<Probe*>(held); });
    return Storage::findOrInsert(slot, typeid(Probe), std::move(entry)).get();
}
void addConversion(const char* type, Probe* probe = new Probe) {
    OvoTypeRepository::addConversion(id("any"), id(type), probe);
}
OvoTypeConversion* conversion(const char* type) {
    return OvoTypeRepository::getConversion(id("any"), id(type));
}

// Null and the empty string both give the default identifier, and case matters.
TEST(Interned, EqualNamesGiveEqualIdentifiers) {
    EXPECT_EQ(id("name"), internal::makeInterned(std::string("name")));
    EXPECT_NE(id("name"), id("Name"));
    EXPECT_STREQ(id("name").c_str(), "name");
    EXPECT_EQ(id(nullptr), OvoId());
    EXPECT_EQ(id(""), OvoId());
}

// Ending the second engine while the third is current changes nothing, but the second must then be
// skipped when the third ends, leaving the first. A new thread starts at the fallback, not at the
// engine of the thread that made it.
TEST(Engine, TheLatestIsCurrentWhateverOrderTheyEndIn) {
    Engine* fallback = &Engine::current();
    std::optional<Engine> first(std::in_place), second(std::in_place), third(std::in_place);
    EXPECT_EQ(&Engine::current(), &*third);
    second.reset();
    EXPECT_EQ(&Engine::current(), &*third);
    third.reset();
    EXPECT_EQ(&Engine::current(), &*first);
    std::thread([&] {
        EXPECT_EQ(&Engine::current(), fallback);
        const Engine::Join join(*first);
        EXPECT_EQ(&Engine::current(), &*first);
    }).join();
    first.reset();
    EXPECT_EQ(&Engine::current(), fallback);
}

TEST(Engine, SharesRepositoryAndNamespacesOnlyWithoutPerEngineStateAndStorageNever) {
    for (const bool perEngine : {false, true}) {
        vyhost::setPerEngineState(perEngine);
        EXPECT_EQ(omGetOvosUsingRVX(), perEngine);
        const auto slot = nextId();
        const Engine first;
        OvoPackage* internal = omGetNamespace("norvix.ui.internal");
        addConversion("mine");
        store(slot);

        const Engine second;
        // Without per-engine state the second engine sees the conversion added under the first;
        // with it, the lookup gives null. The storage slot is empty in both cases, and the
        // built-in conversion is there in both.
        EXPECT_EQ(conversion("mine") == nullptr, perEngine);
        EXPECT_EQ(omGetNamespace("norvix.ui.internal") != internal, perEngine);
        EXPECT_EQ(stored(slot), nullptr);
        EXPECT_NE(conversion("asciiString"), nullptr);
    }
}

// The duplicates go at once, when they are refused. At the end the storage is emptied first, the
// later entry before the earlier, and then the conversions. An entry stored by a dying conversion
// is still destroyed, last of all.
TEST(Engine, KeepsTheFirstOfTwoAndTearsDownInOrderWhileStillUsable) {
    std::string log;
    const auto noting = [&](const char* word) { return new Probe([&log, word] { log += word; }); };
    const auto early = nextId(), late = nextId();
    {
        const Engine engine;
        addConversion("a", new Probe([&] {
                          // The conversion must already be out of the repository when its
                          // destructor runs, while the types can still be found; otherwise the log
                          // gets a question mark.
                          log += conversion("a") || !typeNamed("any") ? "?" : "conversion ";
                          store(late, noting("added"));
                      }));
        addConversion("a", noting("duplicate "));
        void* kept = store(early, noting("early "));
        EXPECT_EQ(store(early, noting("loser ")), kept);
        store(late, new Probe([&] { log += stored(early) && conversion("a") ? "late " : "?"; }));
    }
    EXPECT_EQ(log, "duplicate loser late early conversion added");
}

TEST(Engine, ThreadsAgreeOnEveryEntryWhileTheStorageGrows) {
    Engine engine;
    std::vector<std::uint64_t> slots(500);
    for (auto& slot : slots) slot = nextId();
    std::vector<std::vector<void*>> seen(4);
    std::vector<std::thread> threads;
    for (auto& mine : seen) {
        threads.emplace_back([&] {
            const Engine::Join join(engine);
            for (const auto slot : slots) {
                const std::string name = "type" + std::to_string(slot);
                addConversion(name.c_str());
                mine.push_back(conversion(name.c_str()));
                // Two threads may both find the slot empty and both store a probe; findOrInsert
                // then returns the same winner to each, so the recorded pointers still agree.
                mine.push_back(stored(slot) ? stored(slot) : store(slot));
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& mine : seen) EXPECT_EQ(mine, seen[0]);
    // Each slot adds two pointers to the list, the conversion and then the stored probe, so index
    // 1 is the probe of the first slot. It must not have moved while 499 more slots were filled.
    EXPECT_EQ(stored(slots[0]), seen[0][1]);
}

// A second namespace of the same name and one with an empty name are refused, so their pointer
// stays null. An inner namespace is found by its full name or through its parent, not by its short
// name alone.
TEST(Namespace, NestsAndQualifiesItsTypes) {
    const Engine engine;
    OvoPackage *outer = nullptr, *inner = nullptr, *refused = nullptr;
    OvoPackage::addNamespace(new Info("outer", &outer));
    OvoPackage::addNamespace(new Info("outer", &refused));
    OvoPackage::addNamespace(new Info("", &refused));
    ASSERT_NE(outer, nullptr);
    outer->addInnerNamespace(new Info("inner", &inner));
    ASSERT_NE(inner, nullptr);

    EXPECT_EQ(refused, nullptr);
    EXPECT_EQ(omGetNamespace("outer.inner"), inner);
    EXPECT_EQ(omGetInnerNamespace(outer, "inner"), inner);
    EXPECT_EQ(omGetInnerNamespace(nullptr, "outer"), nullptr);
    EXPECT_EQ(omGetNamespace("inner"), nullptr);
    EXPECT_STREQ(inner->getInfo().getDescription(), "about");
    EXPECT_STREQ(omGetInnerNamespace(omGetNamespace("norvix"), "ui")->getName(), "norvix.ui");

    // Adding a type again leaves the list as it was, in order of first addition. The type is then
    // also known by the qualified name, but not under the outer namespace.
    for (const char* name : {"asciiString", "any", "asciiString"}) inner->addType(typeNamed(name));
    EXPECT_EQ(inner->getTypes(), (std::vector{typeNamed("asciiString"), typeNamed("any")}));
    EXPECT_EQ(typeNamed("outer.inner.any"), typeNamed("any"));
    EXPECT_EQ(typeNamed("outer.any"), nullptr);
}

}  // namespace
