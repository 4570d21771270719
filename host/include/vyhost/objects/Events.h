#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

#include <boost/shared_ptr.hpp>

#include "vyhost/Export.h"
#include "vyhost/array/Array.h"
#include "vyhost/objects/Object.h"

namespace ovos {

/// What an event tells its listeners: the object it concerns and an array of data.
class VYHOST_API OvoEventData {
public:
    /// Null data counts as an empty double array.
    explicit OvoEventData(OvoInterfacePtr source, matrix::ArrayPtr data = nullptr);
    OvoEventData(const OvoEventData&) = delete;
    OvoEventData& operator=(const OvoEventData&) = delete;
    virtual ~OvoEventData();

    const OvoInterfacePtr& getSource() const { return source_; }
    /// A new shared-data copy, to be given back to `releaseEventDataArray`.
    qaArray_tag* getEventDataArray();
    void releaseEventDataArray(qaArray_tag* array);
    /// How many arrays are out: the test of a balanced listener.
    std::size_t getArraysOut() const { return out_; }

private:
    OvoInterfacePtr source_;
    matrix::ArrayPtr data_;
    std::atomic<std::size_t> out_ = 0;
};

/// The data of an event of a class, which names one instance.
class VYHOST_API OvoClassInstanceEventData : public OvoEventData {
public:
    OvoClassInstanceEventData(OvoInterfacePtr source, OvoInterfacePtr instance,
                              matrix::ArrayPtr data = nullptr);
    const OvoInterfacePtr& getInstance() const { return instance_; }

private:
    OvoInterfacePtr instance_;
};

/// What a listener does.
class VYHOST_API OvoListenerOp {
public:
    virtual ~OvoListenerOp();
    /// Null data is possible.
    virtual void handleEvent(OvoEventData* event) = 0;
    virtual OvoInterfacePtr getEventSource(OvoEventData* event) = 0;
};

/// Hears events, through the operation that it owns. The owner of the listener deletes it.
class VYHOST_API OvoListener {
public:
    /// Takes the operation, which must not be null.
    static OvoListener* createListener(OvoListenerOp* operation);

    OvoListener(const OvoListener&) = delete;
    OvoListener& operator=(const OvoListener&) = delete;
    ~OvoListener();

    /// The priority asked for; 0 at first. The reference host dispatches no events itself, so
    /// whoever calls `notify` decides the order.
    void configure(int priority) { priority_ = priority; }
    int getPriority() const { return priority_; }

    /// Hands the event to the operation; what it throws passes through.
    void notify(OvoEventData* event) { operation_->handleEvent(event); }

private:
    explicit OvoListener(std::unique_ptr<OvoListenerOp> operation);

    std::unique_ptr<OvoListenerOp> operation_;
    int priority_ = 0;
};

/// What an observer is told of a wait, beyond its code.
class VYHOST_API WaitItem {
public:
    virtual ~WaitItem();
};

/// Told when the object system waits, for example for a figure to be drawn, and of what happens
/// meanwhile. One observer serves the process.
class VYHOST_API WaitForObserver {
public:
    /// Codes of `waitEvent`.
    enum : int { Idle = 0, DebuggerQuit = 3, Interrupted = 4 };

    virtual ~WaitForObserver();

    virtual void waitStarted() = 0;
    virtual void waitEnded() = 0;
    /// May throw, to end the wait.
    virtual void waitEvent(int code, boost::shared_ptr<WaitItem> item) = 0;
    virtual bool wasInterruptHandled() = 0;

    /// Null for none.
    static void setObserver(WaitForObserver* observer);
    static WaitForObserver* getObserver();
};

}  // namespace ovos

namespace vyhost {

/// One wait of the object system: tells the observer when it starts and ends.
class VYHOST_API Wait {
public:
    Wait();
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;
    ~Wait();

    /// Tells the observer that the wait goes on: with the code `Interrupted` while an interrupt is
    /// pending, else `Idle`. What the observer throws passes through.
    void poll();

private:
    ovos::WaitForObserver* observer_;
};

}  // namespace vyhost
