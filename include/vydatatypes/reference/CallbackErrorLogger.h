#pragma once

#include <memory>

#include "vydatatypes/Export.h"
#include "vyhost/objects/ClassInfo.h"
#include "vyhost/services/ErrorReport.h"

namespace vy::callbackservices {

/// The native object behind an instance of "norvix.ui.internal.VYCallbackErrorLogger", which
/// collects the errors of callbacks while it is started. Host code calls its methods "start",
/// "stop" and "clear" and reads its property "Log", a 1-by-N array of "NvException" objects.
class VYDATATYPES_API VYCallbackErrorLoggerOVOS {
public:
    /// Takes the logger.
    explicit VYCallbackErrorLoggerOVOS(ErrorLogger* logger) : logger_(logger) {}
    virtual ~VYCallbackErrorLoggerOVOS();

    ErrorLogger* getLogger() const { return logger_.get(); }

    /// Describes the class.
    class VYDATATYPES_API ClassInfo final : public ovos::OvoClassInfo {
    public:
        const char* getName() const override { return "VYCallbackErrorLogger"; }
        void initializeClass(ovos::OvoClass* definition) override;
        void* createInstance() const override;
        void destroyInstance(void* instance) const override;
    };

private:
    std::unique_ptr<ErrorLogger> logger_;
};

/// Adds the class to the current engine's namespace "norvix.ui.internal".
VYDATATYPES_API void registerCallbackErrorLogger();

}  // namespace vy::callbackservices
