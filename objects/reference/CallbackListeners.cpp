#include <string>

#include "vydatatypes/reference/Callback.h"
#include "vydatatypes/reference/CallbackExecutor.h"
#include "vyhost/objects/Property.h"

namespace graphics::datatype {
namespace {

/// Runs the callback that the event's source holds in one property.
class CallbackListenerOp : public ovos::OvoListenerOp {
public:
    CallbackListenerOp(const char* propertyName, bool checkBusy, bool passEventData)
        : propertyName_(propertyName ? propertyName : ""),
          checkBusy_(checkBusy),
          passEventData_(passEventData) {}

    void handleEvent(ovos::OvoEventData* event) override {
        if (!event) return;
        const ovos::OvoInterfacePtr source = getEventSource(event);
        if (!source) return;
        ovos::OvoInterfacePtr description =
            source->findProperty(ovos::internal::makeInterned(propertyName_.c_str()));
        const ovos::OvoPropInfo* property = ovos::OvoPropInfoPtrHelper::getObject(description);
        if (!property || property->getDataType() != CallbackDataType::getType()) return;
        if (property->getValue(source).get().isNull()) return;

        if (!passEventData_) {
            const matrix::ArrayPtr empty(qaCreateDoubleMatrix(0, 0, qaREAL));
            return run(source, description, empty.get());
        }
        qaArray_tag* data = event->getEventDataArray();
        struct Released {
            ovos::OvoEventData* event;
            qaArray_tag* data;
            ~Released() {
                try {
                    event->releaseEventDataArray(data);
                } catch (...) {
                }
            }
        } const released{event, data};
        run(source, description, data);
    }

    ovos::OvoInterfacePtr getEventSource(ovos::OvoEventData* event) override {
        return event->getSource();
    }

private:
    void run(const ovos::OvoInterfacePtr& source, const ovos::OvoInterfacePtr& property,
             const qaArray_tag* data) const {
        const CallbackItemPtr item(new CallbackItem(source, property, data));
        CallbackExecutor::getInstance()->executeItem(item, checkBusy_);
    }

    std::string propertyName_;
    bool checkBusy_;
    bool passEventData_;
};

/// Its object is the instance that the class event names.
class ClassCallbackListenerOp final : public CallbackListenerOp {
public:
    using CallbackListenerOp::CallbackListenerOp;

    ovos::OvoInterfacePtr getEventSource(ovos::OvoEventData* event) override {
        const auto* instanceEvent = dynamic_cast<ovos::OvoClassInstanceEventData*>(event);
        return instanceEvent ? instanceEvent->getInstance() : nullptr;
    }
};

/// The priority at which callbacks hear their events.
constexpr int callbackPriority = 100;

ovos::OvoListener* listenWith(ovos::OvoListenerOp* operation) {
    ovos::OvoListener* listener = ovos::OvoListener::createListener(operation);
    listener->configure(callbackPriority);
    return listener;
}

}  // namespace

ovos::OvoListener* createListener(const char* propertyName, bool checkBusy, bool passEventData) {
    return listenWith(new CallbackListenerOp(propertyName, checkBusy, passEventData));
}

ovos::OvoListener* createClassListener(const char* propertyName, bool checkBusy,
                                       bool passEventData) {
    return listenWith(new ClassCallbackListenerOp(propertyName, checkBusy, passEventData));
}

}  // namespace graphics::datatype
