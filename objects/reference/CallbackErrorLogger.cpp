#include "vydatatypes/reference/CallbackErrorLogger.h"

#include "vydatatypes/core/MessageKey.h"
#include "vyhost/objects/Class.h"
#include "vyhost/objects/ObjectArray.h"
#include "vyhost/objects/Package.h"

VY_MESSAGE_KEY(component_NORVIX::catalog_class, key_CallOnInvalidObj,
               "NORVIX:class:CallOnInvalidObj", 0);

namespace vy::callbackservices {
namespace {

using ovos::internal::makeInterned;
using Envelope = Quorvane::NvException::NvExceptionEnvelope;

constexpr const char* qualifiedName = "norvix.ui.internal.VYCallbackErrorLogger";

/// Reads the log once, so that the array matches one moment of it.
qaArray_tag* logOf(const VYCallbackErrorLoggerOVOS& instance) {
    const std::vector<Envelope> log = instance.getLogger()->getLog();
    matrix::ArrayPtr result(omCreateOVOSMatrix(1, log.size(), makeInterned("NvException")));
    for (std::size_t i = 0; i < log.size(); ++i) {
        const Envelope processed =
            Quorvane::ErrorRecovery::ProcessUnhandledNvExceptionWithoutDisplay(log[i], u"");
        const matrix::ArrayPtr object = matrix::from_norvix(processed.CreateOVOSOpaqueMatrix());
        omSetArrayElement(result.get(), i, omGetArrayElement(object.get(), 0));
    }
    return result.release();
}

/// A method bound to one operation of the instance's logger.
ovos::OvoMethod method(void (ErrorLogger::*operation)()) {
    return [operation](ovos::OvoMethodInputs inputs) -> matrix::ArrayPtr {
        const auto* instance = static_cast<VYCallbackErrorLoggerOVOS*>(
            inputs.empty()
                ? nullptr
                : ovos::ovosGetScalarObjectValue(inputs.front(), makeInterned(qualifiedName)));
        if (!instance || !instance->getLogger())
            graphics::datatype::throwError<component_NORVIX::catalog_class::key_CallOnInvalidObj>();
        (instance->getLogger()->*operation)();
        return nullptr;
    };
}

}  // namespace

VYCallbackErrorLoggerOVOS::~VYCallbackErrorLoggerOVOS() = default;

void VYCallbackErrorLoggerOVOS::ClassInfo::initializeClass(ovos::OvoClass* definition) {
    definition->addProperty(
        makeInterned("Log"), ovos::OvoClass::validatePropertyType(makeInterned("any")),
        [](ovos::OvoInterface& object) -> ovos::OvoValue {
            const auto* instance = static_cast<VYCallbackErrorLoggerOVOS*>(object.getInstance());
            if (!instance || !instance->getLogger())
                graphics::datatype::throwError<
                    component_NORVIX::catalog_class::key_CallOnInvalidObj>();
            return logOf(*instance);
        });
    definition->addMethod(makeInterned("start"), method(&ErrorLogger::start));
    definition->addMethod(makeInterned("stop"), method(&ErrorLogger::stop));
    definition->addMethod(makeInterned("clear"), method(&ErrorLogger::clear));
}

void* VYCallbackErrorLoggerOVOS::ClassInfo::createInstance() const {
    return new VYCallbackErrorLoggerOVOS(new ErrorLogger);
}

void VYCallbackErrorLoggerOVOS::ClassInfo::destroyInstance(void* instance) const {
    delete static_cast<VYCallbackErrorLoggerOVOS*>(instance);
}

void registerCallbackErrorLogger() {
    ovos::OvoPackage* internal = ovos::omGetInnerNamespace(
        ovos::omGetInnerNamespace(ovos::omGetNamespace("norvix"), "ui"), "internal");
    if (internal) internal->addClass(new VYCallbackErrorLoggerOVOS::ClassInfo, 0, 2);
}

}  // namespace vy::callbackservices
