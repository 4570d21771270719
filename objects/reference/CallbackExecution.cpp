#include <atomic>

#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/reference/Callback.h"
#include "vydatatypes/reference/CallbackExecutor.h"
#include "vyhost/array/ErrorMode.h"
#include "vyhost/foundation/MessageCatalog.h"
#include "vyhost/gui/Callback.h"
#include "vyhost/objects/Class.h"
#include "vyhost/objects/ObjectArray.h"
#include "vyhost/objects/Property.h"
#include "vyhost/services/ErrorReport.h"
#include "vyhost/services/Features.h"
#include "vyhost/services/Interrupt.h"

/// The class of the object, and the callback property.
VY_MESSAGE_KEY(NORVIX::datatypes::callback, ErrorWhileEvaluating,
               "NORVIX:datatypes:callback:ErrorWhileEvaluating", 2);
VY_MESSAGE_KEY(NORVIX::datatypes::callback, InterruptWhileEvaluating,
               "NORVIX:datatypes:callback:InterruptWhileEvaluating", 2);
/// Follows ErrorWhileEvaluating.
VY_MESSAGE_KEY(NORVIX::datatypes::callback, ResizeFcn, "NORVIX:datatypes:callback:ResizeFcn", 0);

namespace graphics::datatype {
namespace {

using ovos::internal::makeInterned;
namespace keys = NORVIX::datatypes::callback;

/// The bit of the status word that tells that a callback runs.
constexpr int runningBit = 4;

std::atomic<CallbackExecutor*> currentExecutor = nullptr;

}  // namespace

CallbackItem::CallbackItem(ovos::OvoInterfacePtr source, ovos::OvoInterfacePtr property,
                           const qaArray_tag* eventData)
    : source_(std::move(source)),
      property_(std::move(property)),
      eventData_(qaCreateSharedCopyNotOnArrayList(eventData)) {}

std::string CallbackItem::getSourceClassName() const {
    return hasLiveSource() ? source_->getClass()->getName() : "DestroyedObject";
}

std::string CallbackItem::getPropertyName() const {
    const ovos::OvoPropInfo* property = ovos::OvoPropInfoPtrHelper::getObject(property_);
    return property ? property->getName() : "";
}

ovos::OwnedValue CallbackItem::readProperty(const char* name) const {
    if (!hasLiveSource()) return {};
    const ovos::OvoPropInfo* property =
        ovos::OvoPropInfoPtrHelper::getObject(source_->findProperty(makeInterned(name)));
    return property ? property->getValue(source_) : ovos::OwnedValue();
}

ovos::OwnedValue CallbackItem::currentCallback() const {
    const ovos::OvoPropInfo* property = ovos::OvoPropInfoPtrHelper::getObject(property_);
    if (!hasLiveSource() || !property) return {};
    return property->getValue(source_);
}

bool CallbackItem::execute() {
    caughtAndSaved_ = false;
    dbQuit_ = interrupt_ = boost::exception_ptr();
    // The value is the item's own, so the callback lives through the run whatever happens to the
    // property meanwhile.
    const ovos::OwnedValue value = currentCallback();
    auto* callback = value.as<NvCallback>();
    if (!callback) return false;

    const matrix::ArrayPtr sourceArray(omCreateOVOSScalar(source_));
    const std::unique_ptr<NvCallback, void (*)(NvCallback*)> counted(
        GetNvCallbackReference(callback), DestroyNvCallback);
    const bool failed = counted->execute(sourceArray.get(), eventData_.get());
    caughtAndSaved_ = counted->wasExceptionCaughtAndSaved();
    dbQuit_ = counted->getDbQuitException();
    interrupt_ = counted->getInterruptException();
    return failed;
}

bool CallbackItem::isBusyActionQueue() const {
    const ovos::OwnedValue action = readProperty("BusyAction");
    const auto* code = action.as<const std::int8_t>();
    return code && *code == 0;
}

bool CallbackItem::isInterruptible() const {
    if (!hasLiveSource()) return true;
    const ovos::OvoPropInfo* property =
        ovos::OvoPropInfoPtrHelper::getObject(source_->findProperty(makeInterned("Interruptible")));
    return !property || !property->getValue(source_).get().isNull();
}

std::string CallbackItem::getExceptionID() const {
    const ovos::OwnedValue value = currentCallback();
    const auto* callback = value.as<const NvCallback>();
    const char* identifier = callback ? callback->getExceptionID() : nullptr;
    return identifier ? identifier : "";
}

bool CallbackItem::needsResizeFcnHint() const {
    const std::string name = getPropertyName();
    if (name != "ResizeFcn" && name != "SizeChangedFcn") return false;
    const ovos::OwnedValue value = currentCallback();
    const auto* callback = value.as<const NvCallback>();
    if (!callback) return false;
    const char* identifier = callback->getExceptionID();
    return identifier && std::string_view(identifier) == "NORVIX:UndefinedFunction" &&
           callback->isNestedFunction();
}

CallbackExecutor::CallbackExecutor() {
    currentExecutor = this;
    setObserver(this);
}

CallbackExecutor::~CallbackExecutor() {
    CallbackExecutor* self = this;
    currentExecutor.compare_exchange_strong(self, nullptr);
    if (getObserver() == this) setObserver(nullptr);
}

CallbackExecutor* CallbackExecutor::getInstance() {
    if (CallbackExecutor* current = currentExecutor) return current;
    static CallbackExecutor executor;
    // It becomes the current one again once another executor has come and gone.
    CallbackExecutor* none = nullptr;
    if (currentExecutor.compare_exchange_strong(none, &executor)) setObserver(&executor);
    return &executor;
}

void CallbackExecutor::executeItem(const CallbackItemPtr& item, bool checkBusy) {
    if (checkBusy && !interruptible_) {
        if (item->isBusyActionQueue()) queue_.push_back(item);
        return;
    }
    waitEvent(runItem(item), item);
}

std::int32_t CallbackExecutor::runItem(const CallbackItemPtr& item) {
    bool print = false;
    std::int32_t result = Done;
    if (!utIsInterruptPending()) {
        utSetInterruptHandled(false);
        // Restored however the run ends.
        struct Run {
            CallbackExecutor& executor;
            bool interruptible = executor.interruptible_;
            int bitToClear = 0;
            ~Run() {
                svClearVYStatus(bitToClear);
                executor.interruptible_ = interruptible;
                --executor.depth_;
            }
        } run{*this};
        ++depth_;
        interruptible_ = item->isInterruptible();
        const int before = svGetVYStatus();
        svSetVYStatus(runningBit);
        run.bitToClear = svGetVYStatus() != before ? runningBit : 0;
        if (item->execute()) {
            result = Failed;
            print = !item->wasCaughtAndSaved();
        }
    }

    std::int32_t code = result;
    if (wasInterruptHandled() || item->getInterruptException()) {
        queue_.clear();
        code = Interrupted;
    } else if (item->getDbQuitException()) {
        code = DebuggerQuit;
    }
    if (code != Done) reportCallbackError(item, print, code);
    return code;
}

void CallbackExecutor::reportCallbackError(const CallbackItemPtr& item, bool print,
                                           std::int32_t code) {
    const matrix::arraylist_alloclist_errormode_guard errorMode(1);
    using rq::i18n::MessageCatalog;
    std::u16string message;
    if (code == Failed) {
        message = MessageCatalog::get_message(
            keys::ErrorWhileEvaluating(item->getSourceClassName(), item->getPropertyName()));
        if (item->needsResizeFcnHint()) message += MessageCatalog::get_message(keys::ResizeFcn());
    } else if (code == Interrupted) {
        message = MessageCatalog::get_message(
            keys::InterruptWhileEvaluating(item->getSourceClassName(), item->getPropertyName()));
    } else {
        return;
    }
    if (svIsFeatureRegistered("SuppressCommandLineOutput") &&
        svIsFeatureEnabled("SuppressVYCallbackErrors"))
        return;
    if (!print) return;
    Quorvane::NvException::PrintErrorMessage(
        Quorvane::NvException::NvExceptionEnvelope(item->getExceptionID(), message, nullptr, true));
}

void CallbackExecutor::waitStarted() {
    overrides_.push_back(std::make_shared<InterruptibleOverride>(*this));
    interruptible_ = true;
}

void CallbackExecutor::waitEnded() {
    if (!overrides_.empty()) overrides_.pop_back();
}

void CallbackExecutor::waitEvent(int code, boost::shared_ptr<ovos::WaitItem> item) {
    if (!wasInterruptHandled() && code != DebuggerQuit && code != Interrupted) return drainQueue();
    if (depth_ == 0) return;
    const auto* callbackItem = dynamic_cast<const CallbackItem*>(item.get());
    const boost::exception_ptr saved = !callbackItem ? boost::exception_ptr()
                                       : code == DebuggerQuit
                                           ? callbackItem->getDbQuitException()
                                           : callbackItem->getInterruptException();
    if (saved) boost::rethrow_exception(saved);
    throw Quorvane::System::InterruptException(false);
}

bool CallbackExecutor::wasInterruptHandled() { return utWasInterruptHandled(); }

void CallbackExecutor::drainQueue() {
    while (depth_ == 0 && !queue_.empty() && !wasInterruptHandled()) {
        CallbackItemPtr next = std::move(queue_.front());
        queue_.pop_front();
        if (!interruptible_) {
            if (next->isBusyActionQueue()) queue_.push_front(std::move(next));
            return;
        }
        const std::int32_t code = runItem(next);
        if (code == DebuggerQuit || code == Interrupted) return;
    }
}

}  // namespace graphics::datatype
