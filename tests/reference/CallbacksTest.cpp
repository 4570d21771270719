#include <functional>
#include <vector>

#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/reference/Callback.h"
#include "vydatatypes/reference/CallbackExecutor.h"
#include "vyhost/array/ErrorMode.h"
#include "vyhost/array/References.h"
#include "vyhost/foundation/Unicode.h"
#include "vyhost/objects/ObjectArray.h"
#include "vyhost/services/ErrorReport.h"
#include "vyhost/services/Features.h"

#include "reference/Scene.h"

namespace vytest {
namespace {

using namespace graphics::datatype;
using Arguments = std::span<const qaArray_tag* const>;

/// An error that names a function which does not exist.
struct UndefinedFunction : resource_core::BaseMsgID {
    UndefinedFunction() : BaseMsgID("NORVIX:UndefinedFunction") {}
};

class Callbacks : public Scene {
protected:
    Callbacks() { events.reserve(16); }
    ~Callbacks() override {
        const CallbackExecutor& executor = *CallbackExecutor::getInstance();
        EXPECT_EQ(executor.getDepth(), 0);
        EXPECT_EQ(executor.getQueueLength(), 0u);
        EXPECT_TRUE(executor.isInterruptible());
        settle();
        // Whatever ran, was queued or was dropped holds no reference any longer.
        for (const auto& [object, references] : made)
            EXPECT_EQ(object->getReferenceCount(), references) << object->getClass()->getName();
    }

    /// An object whose references are counted again once the test is over.
    ovos::OvoInterfacePtr make(const char* className) {
        ovos::OvoInterfacePtr object = Scene::make(className);
        made.emplace_back(object, object->getReferenceCount());
        return object;
    }

    /// Expects every event's data given back, and lets the events go.
    void settle() {
        for (const auto& event : events) EXPECT_EQ(event->getArraysOut(), 0u);
        events.clear();
    }

    /// Sets the object's callback to a function handle that runs `body`.
    void onEvent(const ovos::OvoInterfacePtr& object, std::function<void(Arguments)> body,
                 const char* name = "ButtonDownFcn", bool nested = false) {
        const Array handle = matrix::createFunctionHandle(u"f", std::move(body), nested);
        set(object, name, Type("Callback").fromArray(handle).get());
    }

    /// Fires the event of `object` at the listener, with the data.
    void fire(ovos::OvoListener& listener, const ovos::OvoInterfacePtr& object,
              const Array& data = scalar(7)) {
        events.push_back(
            std::make_unique<ovos::OvoEventData>(object, matrix::ArrayPtr(data.copy())));
        listener.notify(events.back().get());
    }

    /// Runs a callback that may not be interrupted, which queues the callback of `later`, that
    /// logs "later", and then runs that of `inner` nested.
    void runStrictAround(const ovos::OvoInterfacePtr& later, const ovos::OvoInterfacePtr& inner) {
        const ovos::OvoInterfacePtr strict = make("test.Line");
        set(strict, "Interruptible", ovos::OvoValue::fromInteger(0));
        setCode(later, "BusyAction", 0);
        onEvent(later, [this](Arguments) { log.push_back("later"); });
        onEvent(strict, [&](Arguments) {
            fire(*busy, later);
            fire(*urgent, inner);
            log.push_back("not reached");
        });
        fire(*busy, strict);
    }

    const std::unique_ptr<ovos::OvoListener> busy{createListener("ButtonDownFcn", true, true)};
    const std::unique_ptr<ovos::OvoListener> urgent{createListener("ButtonDownFcn", false, false)};
    std::vector<std::unique_ptr<ovos::OvoEventData>> events;
    std::vector<std::string> log;
    std::vector<std::pair<ovos::OvoInterfacePtr, std::size_t>> made;
};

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

TEST_F(Callbacks, AFailingCallbackIsReportedWithItsObjectAndProperty) {
    const ovos::OvoInterfacePtr line = make("test.Line");
    const auto fail = [](Arguments) { throwDirectly<UndefinedFunction>(); };
    onEvent(line, fail);
    matrix::setErrorMode(3);
    fire(*busy, line);
    EXPECT_EQ(matrix::getErrorMode(), 3);
    matrix::setErrorMode(0);
    EXPECT_EQ(printed(), "Error while evaluating test.Line ButtonDownFcn.\n");

    output->write(u"|");
    const std::unique_ptr<ovos::OvoListener> resize{createListener("ResizeFcn", true, false)};
    onEvent(line, fail, "ResizeFcn", true);
    fire(*resize, line);
    EXPECT_EQ(printed().substr(printed().find('|') + 1, 61),
              "Error while evaluating test.Line ResizeFcn. A nested function");

    // An error that the callback has dealt with is not shown again.
    output->write(u"|");
    onEvent(line, [](Arguments) {
        throw Quorvane::NvException::NvExceptionEnvelope("a:b", u"shown", nullptr, true);
    });
    fire(*busy, line);
    EXPECT_TRUE(printed().ends_with("|"));
}

TEST_F(Callbacks, BothSwitchesSuppressTheReport) {
    const ovos::OvoInterfacePtr line = make("test.Line");
    onEvent(line, [](Arguments) { throwDirectly<UndefinedFunction>(); });
    struct Case {
        bool commandLine, callbackErrors, shown;
    };
    for (const auto& [commandLine, callbackErrors, shown] :
         {Case{true, true, false}, Case{true, false, true}, Case{false, true, true}}) {
        output->write(u"|");
        if (commandLine) vyhost::setFeature("SuppressCommandLineOutput", false);
        vyhost::setFeature("SuppressVYCallbackErrors", callbackErrors);
        fire(*busy, line);
        EXPECT_EQ(!printed().ends_with("|"), shown) << commandLine << callbackErrors;
        vyhost::unregisterFeature("SuppressCommandLineOutput");
        vyhost::unregisterFeature("SuppressVYCallbackErrors");
    }
}

TEST_F(Callbacks, ACallbackOfADeletedObjectReportsADestroyedObject) {
    const ovos::OvoInterfacePtr running = make("test.Line"), queued = make("test.Line"),
                                dying = make("test.Line");
    set(running, "Interruptible", ovos::OvoValue::fromInteger(0));
    setCode(queued, "BusyAction", 0);
    onEvent(queued, [&](Arguments) { log.push_back("queued"); });
    onEvent(running, [&](Arguments) {
        fire(*busy, queued);
        queued->deleteObject();
    });
    fire(*busy, running);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(printed(), "");

    onEvent(dying, [&](Arguments) {
        dying->deleteObject();
        throwDirectly<UndefinedFunction>();
    });
    fire(*busy, dying);
    EXPECT_EQ(printed(), "Error while evaluating DestroyedObject ButtonDownFcn.\n");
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

TEST_F(Callbacks, TheErrorLoggerCollectsWhatWouldBePrinted) {
    const ovos::OvoInterfacePtr line = make("test.Line");
    onEvent(line, [](Arguments) { throwDirectly<UndefinedFunction>(); });
    const ovos::OvoClass* loggerClass =
        ovos::OvoClass::getClass(id("norvix.ui.internal.VYCallbackErrorLogger"));
    ASSERT_NE(loggerClass, nullptr);
    const ovos::OvoInterfacePtr logger = loggerClass->createObject();
    const Array self(omCreateOVOSScalar(logger));
    const auto call = [&](const char* method) {
        const qaArray_tag* inputs[] = {self.get()};
        omCallMethod(OvoGetPublicClient(), method, inputs);
    };
    const auto logged = [&] { return property(logger, "Log").getValue(logger); };
    EXPECT_EQ(describe(logged().as<qaArray_tag>()), "NvException 1x0");

    call("start");
    fire(*busy, line);
    fire(*busy, line);
    EXPECT_EQ(printed(), "");
    const ovos::OwnedValue errors = logged();
    ASSERT_EQ(describe(errors.as<qaArray_tag>()), "NvException 1x2");
    const ovos::OvoInterfacePtr first = omGetArrayElement(errors.as<qaArray_tag>(), 0);
    const ovos::OwnedValue message = property(first, "message").getValue(first);
    EXPECT_EQ(describe(message.as<qaArray_tag>()),
              "char 1x47 'Error while evaluating test.Line ButtonDownFcn.'");
    const ovos::OwnedValue identifier = property(first, "identifier").getValue(first);
    EXPECT_EQ(describe(identifier.as<qaArray_tag>()), "char 1x24 'NORVIX:UndefinedFunction'");

    call("clear");
    EXPECT_EQ(describe(logged().as<qaArray_tag>()), "NvException 1x0");
    call("stop");
    fire(*busy, line);
    EXPECT_NE(printed(), "");

    logger->deleteObject();
    EXPECT_EQ(errorOf([&] { call("start"); }).id, "NORVIX:class:CallOnInvalidObj");
}

}  // namespace
}  // namespace vytest
