#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/reference/Callback.h"
#include "vydatatypes/reference/CallbackExecutor.h"
#include "vyhost/array/References.h"
#include "vyhost/objects/ObjectArray.h"

#include "reference/Scene.h"

/// An error that names a function which does not exist.
VY_MESSAGE_KEY(vytest::keys, UndefinedFunction, "NORVIX:UndefinedFunction", 0);

namespace vytest {

using Arguments = std::span<const qaArray_tag* const>;
using keys::UndefinedFunction;

class Callbacks : public Scene {
protected:
    Callbacks() { events.reserve(16); }
    ~Callbacks() override {
        const graphics::datatype::CallbackExecutor& executor =
            *graphics::datatype::CallbackExecutor::getInstance();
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

    const std::unique_ptr<ovos::OvoListener> busy{
        graphics::datatype::createListener("ButtonDownFcn", true, true)};
    const std::unique_ptr<ovos::OvoListener> urgent{
        graphics::datatype::createListener("ButtonDownFcn", false, false)};
    std::vector<std::unique_ptr<ovos::OvoEventData>> events;
    std::vector<std::string> log;
    std::vector<std::pair<ovos::OvoInterfacePtr, std::size_t>> made;
};

}  // namespace vytest
