/*
 * Registers the library's types and conversions, and offers entry points for the host and for
 * Java. Each start-up path leads to initializeVydatatypesLib, which asks for the basic
 * registrations before the generated classes. The Java entry point turns C++ exceptions into Java
 * ones.
 */
#include <exception>

#include <jni.h>

#include "vydatatypes/Module.h"
#include "vydatatypes/core/EngineSingleton.h"
#include "vydatatypes/frame/TypeName.h"
#include "vydatatypes/reference/CallbackErrorLogger.h"
#include "vydatatypes/reference/NumberHandles.h"
#include "vydatatypes/scalar/Finite.h"
#include "vydatatypes/scalar/OnOffBoolean.h"

#include "RegisterGeneratedOVOSClasses.h"
#include "frame/ScalarConversions.h"
#include "java/JavaConverterUtils.h"

namespace {

using namespace graphics::datatype;

/// Making one registers what must exist before the property types do.
struct InitReg {
    InitReg() {
        registerDoubleToOvoInterfaceConversion();
        registerStringConversions();
        registerOnOffBooleanDataType();
        registerFiniteDataType();
        registerTypeNameDataType();
        vy::callbackservices::registerCallbackErrorLogger();
    }
};

}  // namespace

void vydatatypes::initializeVydatatypesLib() {
    // This must stay ahead of the generated classes, whose property types need the conversions and
    // scalar types registered by InitReg.
    engineSingleton<InitReg>();
    engineSingleton<RegisterGeneratedOVOSClasses>();
}

void NVInitialize_vydatatypes() { vydatatypes::initializeVydatatypesLib(); }

void NVTerminate_vydatatypes() {}

void vydatatypesShutdown() { clearRootHandleAssigned(); }

extern "C" VYDATATYPES_API void JNICALL
Java_com_quorvane_test_vy_types_Utils_initializeVydatatypesLib(JNIEnv* env, jobject) noexcept {
    // The file and the lines are part of the messages as callers know them.
    const auto report = [env](const char* message, int line) {
        throwJavaException(env, message, "java/lang/RuntimeException", "src/vydatatypes_init",
                           line);
    };
    // The function is noexcept, so an exception that got past these handlers would end the process
    // instead of reaching the Java caller.
    try {
        vydatatypes::initializeVydatatypesLib();
    } catch (const std::exception& error) {
        report(error.what(), 110);
    } catch (...) {
        report("Unknown exception in native code", 115);
    }
}
