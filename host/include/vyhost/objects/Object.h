#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "vyhost/Export.h"
#include "vyhost/objects/DataType.h"
#include "vyhost/objects/Interned.h"

namespace ovos {

class OvoClass;
class OvoInterfacePtr;
class OvoPropInfo;

/// A counted object, made by `OvoClass::createObject`. It is deleted on request or with its last
/// reference; a deleted object stays addressable until that reference goes. Safe on any thread,
/// except that nothing may use the native instance while the object is being deleted.
class VYHOST_API OvoInterface {
public:
    /// Must not throw.
    using DeletionObserver = std::function<void(OvoInterface&)>;

    OvoInterface(const OvoInterface&) = delete;
    OvoInterface& operator=(const OvoInterface&) = delete;

    void addReference() noexcept;
    void releaseReference() noexcept;
    std::size_t getReferenceCount() const { return references_; }

    /// Never null; lives as long as the object.
    const OvoClass* getClass() const { return class_.get(); }
    /// The property's description, to be opened with `OvoPropInfoPtrHelper::getObject`; null when
    /// the class has no such property.
    OvoInterfacePtr findProperty(OvoId name) const;
    OvoInterfacePtr findPropInfo(OvoId name) const;
    /// What `OvoClassInfo::createInstance` made for this object; null after the deletion.
    void* getInstance() const { return instance_; }

    bool isDeleted() const { return deleted_; }
    /// Marks the object deleted, tells the observers, and only then releases the stored values and
    /// the native instance. Only the first call does anything.
    void deleteObject() noexcept;

    /// Observers are called in the order of their adding, on the deleting thread and under no lock;
    /// one added to a deleted object is called at once. The result is for removing it.
    std::uint64_t addDeletionObserver(DeletionObserver observer);
    void removeDeletionObserver(std::uint64_t token);

protected:
    explicit OvoInterface(const OvoClass& objectClass);
    virtual ~OvoInterface();

private:
    friend OvoClass;
    friend OvoPropInfo;
    /// Shared, so that a reader can copy a value outside the lock while a writer replaces it.
    using StoredValue = std::shared_ptr<const OwnedValue>;

    const std::shared_ptr<const OvoClass> class_;
    std::atomic<std::size_t> references_ = 0;
    std::atomic<bool> deleted_ = false;
    std::atomic<void*> instance_ = nullptr;

    std::mutex mutex_;
    std::map<const OvoPropInfo*, StoredValue> values_;
    std::map<std::uint64_t, DeletionObserver> observers_;
    std::uint64_t lastToken_ = 0;
};

/// Holds one reference to an object, or nothing.
class OvoInterfacePtr {
public:
    OvoInterfacePtr() = default;
    /// Adds a reference of its own.
    OvoInterfacePtr(OvoInterface* object) : object_(object) {
        if (object_) object_->addReference();
    }
    OvoInterfacePtr(const OvoInterfacePtr& other) : OvoInterfacePtr(other.object_) {}
    OvoInterfacePtr(OvoInterfacePtr&& other) noexcept : object_(other.release()) {}
    OvoInterfacePtr& operator=(OvoInterfacePtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~OvoInterfacePtr() {
        if (object_) object_->releaseReference();
    }

    OvoInterface* get() const { return object_; }
    OvoInterface* operator->() const { return object_; }
    OvoInterface& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const OvoInterfacePtr&) const = default;

    /// Hands the reference to the caller.
    OvoInterface* release() { return std::exchange(object_, nullptr); }

private:
    OvoInterface* object_ = nullptr;
};

}  // namespace ovos
