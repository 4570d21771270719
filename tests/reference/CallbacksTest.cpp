#include <string>
#include <vector>

#include "vydatatypes/core/MessageKey.h"
#include "vyhost/foundation/Unicode.h"

#include "reference/CallbackScene.h"

namespace vytest {
namespace {

using namespace graphics::datatype;

TEST_F(Callbacks, AListenerRunsTheCallbackOfTheEventsObject) {
    const ovos::OvoInterfacePtr line = make("test.Line");
    const std::size_t references = line->getReferenceCount();
    std::vector<std::string> received;
    onEvent(line, [&](Arguments arguments) {
        for (const qaArray_tag* argument : arguments) received.push_back(describe(argument));
    });
    fire(*busy, line);
    fire(*urgent, line);
    EXPECT_EQ(received, (std::vector<std::string>{"test.Line 1x1", "double 1x1 [7]",
                                                  "test.Line 1x1", "double 0x0 []"}));

    // The further arguments of a cell follow.
    received.clear();
    const Array withArgument = cell(
        {matrix::createFunctionHandle(
             u"g", [&](Arguments arguments) { received.push_back(describe(arguments.back())); }),
         chars("extra")});
    set(line, "ButtonDownFcn", Type("Callback").fromArray(withArgument).get());
    fire(*busy, line);
    EXPECT_EQ(received, std::vector<std::string>{"char 1x5 'extra'"});
    set(line, "ButtonDownFcn", nullptr);
    settle();
    EXPECT_EQ(line->getReferenceCount(), references);
}

TEST_F(Callbacks, NothingRunsWithoutACallbackProperty) {
    const ovos::OvoInterfacePtr line = make("test.Line"), other = make("test.Other");
    onEvent(line, [&](Arguments) { log.push_back("ran"); });
    const std::unique_ptr<ovos::OvoListener> missing{createListener("NoSuchFcn", true, true)};
    const std::unique_ptr<ovos::OvoListener> notCallback{createListener("UserData", true, true)};
    const std::unique_ptr<ovos::OvoListener> ofClass{
        createClassListener("ButtonDownFcn", true, true)};
    set(line, "UserData", chars("data").get());
    fire(*missing, line);
    fire(*notCallback, line);
    fire(*busy, other);
    fire(*busy, make("test.Plain"));
    fire(*ofClass, line);
    missing->notify(nullptr);
    EXPECT_TRUE(log.empty());

    events.push_back(std::make_unique<ovos::OvoClassInstanceEventData>(other, line));
    ofClass->notify(events.back().get());
    EXPECT_EQ(log, std::vector<std::string>{"ran"});
}

TEST_F(Callbacks, WhileOneMayNotBeInterruptedOthersAreQueuedOrDropped) {
    const ovos::OvoInterfacePtr running = make("test.Line"), queued = make("test.Line"),
                                cancelled = make("test.Line"), plain = make("test.Plain"),
                                second = make("test.Line"), urgentLine = make("test.Line");
    set(running, "Interruptible", ovos::OvoValue::fromInteger(0));
    for (const auto& object : {queued, second}) setCode(object, "BusyAction", 0);
    onEvent(queued, [&](Arguments) { log.push_back("queued"); });
    onEvent(second, [&](Arguments) { log.push_back("second"); });
    onEvent(cancelled, [&](Arguments) { log.push_back("cancelled"); });
    onEvent(plain, [&](Arguments) { log.push_back("plain"); });
    onEvent(urgentLine, [&](Arguments) {
        log.push_back("urgent at depth " +
                      std::to_string(CallbackExecutor::getInstance()->getDepth()));
    });
    onEvent(running, [&](Arguments) {
        log.push_back("start");
        fire(*busy, queued);
        fire(*busy, cancelled);
        fire(*busy, plain);
        fire(*busy, second);
        fire(*urgent, urgentLine);
        EXPECT_EQ(CallbackExecutor::getInstance()->getQueueLength(), 2u);
        log.push_back("end");
    });
    fire(*busy, running);
    EXPECT_EQ(log,
              (std::vector<std::string>{"start", "urgent at depth 2", "end", "queued", "second"}));
}

TEST_F(Callbacks, ALongQueueRunsInOrderWithoutDeeperCalls) {
    const ovos::OvoInterfacePtr running = make("test.Line"), queued = make("test.Line");
    set(running, "Interruptible", ovos::OvoValue::fromInteger(0));
    setCode(queued, "BusyAction", 0);
    std::vector<double> order;
    onEvent(queued, [&](Arguments arguments) { order.push_back(qaGetScalar(arguments[1])); });
    onEvent(running, [&](Arguments) {
        for (int i = 0; i < 20'000; ++i) fire(*busy, queued, scalar(i));
    });
    fire(*busy, running);
    ASSERT_EQ(order.size(), 20'000u);
    for (std::size_t i = 0; i < order.size(); ++i) ASSERT_EQ(order[i], static_cast<double>(i));
}

TEST_F(Callbacks, AWaitOrAnInterruptibleCallbackLetsOthersRunNested) {
    const ovos::OvoInterfacePtr strict = make("test.Line"), plain = make("test.Plain"),
                                inner = make("test.Line");
    set(strict, "Interruptible", ovos::OvoValue::fromInteger(0));
    onEvent(inner, [&](Arguments) { log.push_back("inner"); });
    onEvent(plain, [&](Arguments) {
        fire(*busy, inner);
        log.push_back("plain");
    });
    onEvent(strict, [&](Arguments) {
        {
            const vyhost::Wait wait;
            fire(*busy, inner);
        }
        EXPECT_FALSE(CallbackExecutor::getInstance()->isInterruptible());
        fire(*busy, inner);
        log.push_back("strict");
    });
    fire(*busy, plain);
    fire(*busy, strict);
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "plain", "inner", "strict"}));

    CallbackExecutor::getInstance()->waitEnded();
    EXPECT_TRUE(CallbackExecutor::getInstance()->isInterruptible());

    // The process's executor hears the waits again once another has come and gone.
    CallbackExecutor* const usual = CallbackExecutor::getInstance();
    std::make_unique<CallbackExecutor>().reset();
    EXPECT_EQ(CallbackExecutor::getInstance(), usual);
    EXPECT_EQ(ovos::WaitForObserver::getObserver(), usual);
}

TEST_F(Callbacks, TheStatusBitMarksARunAndIsLeftAsItWas) {
    const ovos::OvoInterfacePtr line = make("test.Line");
    onEvent(line, [&](Arguments) { log.push_back(std::to_string(svGetVYStatus() & 4)); });
    svClearVYStatus(4);
    fire(*busy, line);
    EXPECT_EQ(svGetVYStatus() & 4, 0);
    svSetVYStatus(4);
    fire(*busy, line);
    EXPECT_EQ(svGetVYStatus() & 4, 4);
    svClearVYStatus(4);

    utSetInterruptPending(true);
    fire(*busy, line);
    EXPECT_EQ(svGetVYStatus() & 4, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"4", "4"})) << "nothing runs while an interrupt waits";
}

TEST_F(Callbacks, AnInterruptInANestedRunStopsTheOuterOneAndDropsTheQueue) {
    const ovos::OvoInterfacePtr outer = make("test.Line"), inner = make("test.Line"),
                                later = make("test.Line");
    onEvent(inner, [](Arguments) { throw Quorvane::System::InterruptException(); });
    runStrictAround(later, inner);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(printed(), "");

    // A wait that sees the interrupt ends the run that it is in.
    onEvent(outer, [&](Arguments) {
        vyhost::Wait wait;
        utSetInterruptPending(true);
        wait.poll();
        log.push_back("not reached");
    });
    fire(*busy, outer);
    EXPECT_TRUE(log.empty());
    utSetInterruptPending(false);

    onEvent(inner, [](Arguments) { throw Quorvane::System::DbQuitException(); });
    onEvent(outer, [&](Arguments) {
        fire(*urgent, inner);
        log.push_back("not reached");
    });
    fire(*busy, outer);
    EXPECT_TRUE(log.empty());
}

TEST_F(Callbacks, ADebuggerQuitLeavesTheQueueForTheNextRun) {
    const ovos::OvoInterfacePtr quitting = make("test.Line"), later = make("test.Line"),
                                next = make("test.Plain");
    onEvent(quitting, [](Arguments) { throw Quorvane::System::DbQuitException(); });
    onEvent(next, [&](Arguments) { log.push_back("next"); });
    runStrictAround(later, quitting);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(CallbackExecutor::getInstance()->getQueueLength(), 1u);
    EXPECT_EQ(printed(), "");

    fire(*busy, next);
    EXPECT_EQ(log, (std::vector<std::string>{"next", "later"}));
}

TEST_F(Callbacks, ACallbackThatReplacesItselfRunsToItsEnd) {
    const ovos::OvoInterfacePtr line = make("test.Line");
    std::vector<int> kept{1, 2, 3};
    onEvent(line, [&, kept](Arguments) {
        onEvent(line, [&](Arguments) { log.push_back("replacement"); });
        log.push_back(std::to_string(kept.size()));
        throwDirectly<UndefinedFunction>();
    });
    fire(*busy, line);
    fire(*busy, line);
    EXPECT_EQ(log, (std::vector<std::string>{"3", "replacement"}));
    EXPECT_EQ(printed(), "Error while evaluating test.Line ButtonDownFcn.\n");
}

TEST_F(Callbacks, EachEngineRunsItsOwnCallbacks) {
    const ovos::OvoInterfacePtr line = make("test.Line");
    onEvent(line, [&](Arguments) { log.push_back("first"); });
    {
        vyhost::Engine second;
        NVInitialize_vydatatypes();
        vyhost::defineGraphicsClasses();
        vyhost::defineClass(
            "test.Line",
            {.superclasses = {"norvix.graphics.Graphics"},
             .properties = {{"ButtonDownFcn", typeNamed(CallbackDataType::getDataTypeName())}}});
        const ovos::OvoInterfacePtr there = make("test.Line");
        onEvent(there, [&](Arguments) {
            log.push_back("second");
            fire(*busy, line);
        });
        fire(*busy, there);
        EXPECT_NE(CallbackDataType::getType(),
                  line->getClass()->findProperty(id("ButtonDownFcn"))->getDataType());
    }
    fire(*busy, line);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
}

}  // namespace
}  // namespace vytest
