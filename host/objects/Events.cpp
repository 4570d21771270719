/*
 * Implements event data, listeners and the reporting of waits. Event data lends out shared copies
 * of its array and counts those not yet returned. A Wait tells the observer when it starts and
 * ends, and `poll` reports in between whether an interrupt is pending.
 */
#include "vyhost/objects/Events.h"

#include "vyhost/services/Interrupt.h"

namespace ovos {
namespace {

// Not owned: replacing the observer does not delete the old one.
std::atomic<WaitForObserver*> observer = nullptr;

}  // namespace

// Null data becomes a 0-by-0 double array, so `getEventDataArray` has something to copy.
OvoEventData::OvoEventData(OvoInterfacePtr source, matrix::ArrayPtr data)
    : source_(std::move(source)),
      data_(data ? std::move(data) : matrix::ArrayPtr(qaCreateDoubleMatrix(0, 0, qaREAL))) {}

OvoEventData::~OvoEventData() = default;

// Each copy must go back through `releaseEventDataArray`, or the count stays too high.
qaArray_tag* OvoEventData::getEventDataArray() {
    qaArray_tag* copy = qaCreateSharedDataCopy(data_.get());
    ++out_;
    return copy;
}

void OvoEventData::releaseEventDataArray(qaArray_tag* array) {
    if (!array) return;
    matrix::destroyArray(array);
    --out_;
}

OvoClassInstanceEventData::OvoClassInstanceEventData(OvoInterfacePtr source,
                                                     OvoInterfacePtr instance,
                                                     matrix::ArrayPtr data)
    : OvoEventData(std::move(source), std::move(data)), instance_(std::move(instance)) {}

OvoListenerOp::~OvoListenerOp() = default;

OvoListener* OvoListener::createListener(OvoListenerOp* operation) {
    // Ownership is taken first, so the operation is freed even if allocating the listener throws.
    std::unique_ptr<OvoListenerOp> owned(operation);
    return new OvoListener(std::move(owned));
}

OvoListener::OvoListener(std::unique_ptr<OvoListenerOp> operation)
    : operation_(std::move(operation)) {}

OvoListener::~OvoListener() = default;

WaitItem::~WaitItem() = default;
WaitForObserver::~WaitForObserver() = default;

void WaitForObserver::setObserver(WaitForObserver* next) { observer = next; }
WaitForObserver* WaitForObserver::getObserver() { return observer; }

}  // namespace ovos

namespace vyhost {

// The observer is read once, so the one told of the start is also told of the end, even if
// `setObserver` is called meanwhile. It must outlive the Wait.
Wait::Wait() : observer_(ovos::WaitForObserver::getObserver()) {
    if (observer_) observer_->waitStarted();
}

Wait::~Wait() {
    if (observer_) observer_->waitEnded();
}

void Wait::poll() {
    if (!observer_) return;
    const int code =
        utIsInterruptPending() ? ovos::WaitForObserver::Interrupted : ovos::WaitForObserver::Idle;
    observer_->waitEvent(code, nullptr);
}

}  // namespace vyhost
