#include "vyhost/services/ErrorReport.h"

#include <algorithm>

#include "vyhost/array/Text.h"
#include "vyhost/foundation/Unicode.h"
#include "vyhost/objects/Class.h"
#include "vyhost/objects/ObjectArray.h"
#include "vyhost/objects/Repository.h"
#include "vyhost/services/Output.h"

using ovos::internal::makeInterned;

namespace {

using vy::callbackservices::ErrorLogger;

/// The loggers that exist, each of which may be started.
struct Loggers {
    std::mutex mutex;
    std::vector<ErrorLogger*> all;
};

Loggers& loggers() {
    static auto* const held = new Loggers;
    return *held;
}

void setText(const ovos::OvoClass& type, const ovos::OvoInterfacePtr& object, const char* name,
             const std::u16string& text) {
    const matrix::ArrayPtr array = matrix::create(text);
    type.findProperty(makeInterned(name))->setValue(object, array.get());
}

}  // namespace

namespace Quorvane::NvException {

NvExceptionEnvelope::NvExceptionEnvelope(std::string identifier, std::u16string message,
                                         const qaArray_tag*, bool)
    : identifier_(std::move(identifier)),
      message_(std::move(message)),
      text_(rq::i18n::to_string(message_)) {}

qaArray_tag* NvExceptionEnvelope::CreateOVOSOpaqueMatrix() const {
    const ovos::OvoClass* found = ovos::OvoClass::getClass(makeInterned("NvException"));
    const ovos::OvoDataType* any = ovos::OvoTypeRepository::getType(makeInterned("any"));
    const ovos::OvoClass& type =
        found ? *found
              : vyhost::defineClass("NvException",
                                    {.properties = {{"identifier", any}, {"message", any}}});
    const ovos::OvoInterfacePtr object = type.createObject();
    setText(type, object, "identifier", rq::i18n::to_ustring(identifier_));
    setText(type, object, "message", message_);
    return omCreateOVOSScalar(object);
}

void PrintErrorMessage(const NvExceptionEnvelope& error) {
    bool recorded = false;
    {
        Loggers& all = loggers();
        const std::lock_guard lock(all.mutex);
        for (ErrorLogger* logger : all.all) recorded = logger->offer(error) || recorded;
    }
    if (!recorded) services::io::NVStream::NVOut().write(error.GetUnicodeMessageTxt() + u"\n");
}

}  // namespace Quorvane::NvException

Quorvane::NvException::NvExceptionEnvelope
Quorvane::ErrorRecovery::ProcessUnhandledNvExceptionWithoutDisplay(
    const NvException::NvExceptionEnvelope& error, const std::u16string&) {
    return error;
}

namespace vy::callbackservices {

ErrorLogger::ErrorLogger() {
    Loggers& all = loggers();
    const std::lock_guard lock(all.mutex);
    all.all.push_back(this);
}

ErrorLogger::~ErrorLogger() {
    Loggers& all = loggers();
    const std::lock_guard lock(all.mutex);
    std::erase(all.all, this);
}

void ErrorLogger::start() {
    const std::lock_guard lock(mutex_);
    started_ = true;
}

void ErrorLogger::stop() {
    const std::lock_guard lock(mutex_);
    started_ = false;
}

void ErrorLogger::clear() {
    const std::lock_guard lock(mutex_);
    log_.clear();
}

bool ErrorLogger::offer(const Quorvane::NvException::NvExceptionEnvelope& error) {
    const std::lock_guard lock(mutex_);
    if (started_) log_.push_back(error);
    return started_;
}

std::vector<Quorvane::NvException::NvExceptionEnvelope> ErrorLogger::getLog() const {
    const std::lock_guard lock(mutex_);
    return log_;
}

}  // namespace vy::callbackservices
