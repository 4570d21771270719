#include <string>

#include "vydatatypes/core/MessageKey.h"
#include "vyhost/array/ErrorMode.h"
#include "vyhost/foundation/Unicode.h"
#include "vyhost/services/ErrorReport.h"
#include "vyhost/services/Features.h"

#include "reference/CallbackScene.h"

namespace vytest {
namespace {

using namespace graphics::datatype;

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
