#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include <boost/exception_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include "vydatatypes/Export.h"
#include "vyhost/array/Array.h"
#include "vyhost/objects/Events.h"
#include "vyhost/objects/Object.h"

namespace graphics::datatype {

/// One fired callback: the callback property of an object, and the event's data. The callback
/// itself is read from the property when the item runs.
class VYDATATYPES_API CallbackItem : public ovos::WaitItem {
public:
    /// Keeps a shared copy of the data.
    CallbackItem(ovos::OvoInterfacePtr source, ovos::OvoInterfacePtr property,
                 const qaArray_tag* eventData);

    /// "DestroyedObject" for a missing or deleted source.
    virtual std::string getSourceClassName() const;
    virtual std::string getPropertyName() const;
    /// True when the callback raised an error.
    virtual bool execute();
    /// The source's "BusyAction" is queue; false without one, or without a live source.
    virtual bool isBusyActionQueue() const;
    /// The source's "Interruptible" is on; true without one, or without a live source.
    virtual bool isInterruptible() const;

    /// Of the property's current callback; empty without one.
    std::string getExceptionID() const;
    /// A resize callback that is a nested function, failing because it is not found.
    bool needsResizeFcnHint() const;
    bool wasCaughtAndSaved() const { return caughtAndSaved_; }
    boost::exception_ptr getDbQuitException() const { return dbQuit_; }
    boost::exception_ptr getInterruptException() const { return interrupt_; }

private:
    bool hasLiveSource() const { return source_ && !source_->isDeleted(); }
    /// The property's value, or nothing.
    ovos::OwnedValue readProperty(const char* name) const;
    ovos::OwnedValue currentCallback() const;

    ovos::OvoInterfacePtr source_;
    ovos::OvoInterfacePtr property_;
    matrix::ArrayPtr eventData_;
    bool caughtAndSaved_ = false;
    boost::exception_ptr dbQuit_;
    boost::exception_ptr interrupt_;
};

using CallbackItemPtr = boost::shared_ptr<CallbackItem>;

/// Runs fired callbacks one at a time on the calling thread, queues or drops those fired while one
/// that may not be interrupted runs, and is the object system's wait observer. One serves the
/// process; its state is used from one thread at a time.
class VYDATATYPES_API CallbackExecutor : public ovos::WaitForObserver {
public:
    /// Result codes of one run.
    enum : std::int32_t { Done = 0, Failed = 2, DebuggerQuit = 3, Interrupted = 4 };

    /// Saves the interruptible flag, and restores it when it ends.
    class InterruptibleOverride {
    public:
        explicit InterruptibleOverride(CallbackExecutor& executor)
            : executor_(executor), saved_(executor.interruptible_) {}
        InterruptibleOverride(const InterruptibleOverride&) = delete;
        InterruptibleOverride& operator=(const InterruptibleOverride&) = delete;
        ~InterruptibleOverride() { executor_.interruptible_ = saved_; }

    private:
        CallbackExecutor& executor_;
        bool saved_;
    };

    CallbackExecutor();
    CallbackExecutor(const CallbackExecutor&) = delete;
    CallbackExecutor& operator=(const CallbackExecutor&) = delete;
    ~CallbackExecutor() override;

    static CallbackExecutor* getInstance();

    /// Runs the item, or queues or drops it while a callback that may not be interrupted runs and
    /// `checkBusy` holds.
    void executeItem(const CallbackItemPtr& item, bool checkBusy);
    std::int32_t runItem(const CallbackItemPtr& item);
    void reportCallbackError(const CallbackItemPtr& item, bool print, std::int32_t code);

    void waitStarted() override;
    /// Without a wait, nothing.
    void waitEnded() override;
    /// Runs the queue once nothing runs; rethrows an interrupt or a debugger quit while something
    /// does.
    void waitEvent(int code, boost::shared_ptr<ovos::WaitItem> item) override;
    bool wasInterruptHandled() override;

    bool isInterruptible() const { return interruptible_; }
    std::int32_t getDepth() const { return depth_; }
    std::size_t getQueueLength() const { return queue_.size(); }

private:
    /// Runs the queued items in order, in a loop so that a long queue needs no deeper stack.
    void drainQueue();

    bool interruptible_ = true;
    std::deque<CallbackItemPtr> queue_;
    std::int32_t depth_ = 0;
    std::deque<std::shared_ptr<InterruptibleOverride>> overrides_;
};

}  // namespace graphics::datatype
