/*
 * Implements the sources an ArrayBase can draw on: no array, an owned copy, or a provider asked on
 * demand. The provider store keeps what getPtr fetched in an inner QaArrayStore and answers from
 * that afterwards.
 */
#include "array/ArrayStore.h"

#include "array/ArrayComparison.h"

namespace graphics::datatype {
namespace {

using gui_objects::dataprovider::ArrayDataProvider;

// A default ArrayBase uses this store, while one built from a null pointer holds a QaArrayStore
// without an array; both give null, yet they compare unequal.
class NullPointerStore final : public ArrayStore {
public:
    qaArray_tag* getPtr() const override { return nullptr; }
    void ondata(ArrayBase::DataCallback&& callback) const override { callback(nullptr); }
    std::unique_ptr<ArrayStore> clone() const override { return withoutArray(); }
    bool isEqual(const ArrayStore& other) const override {
        return dynamic_cast<const NullPointerStore*>(&other);
    }
};

class QaArrayStore final : public ArrayStore {
public:
    explicit QaArrayStore(const qaArray_tag* array = nullptr)
        : array_(createSharedDataCopy(array)) {
        if (array_) qaSetArrayScope(array_.get(), 0);
    }

    qaArray_tag* getPtr() const override { return array_.get(); }

    void ondata(ArrayBase::DataCallback&& callback) const override {
        // The callback gets a further shared copy, as the store goes on owning its own array.
        callback(array_ ? matrix::detail::do_shared_copy(array_.get()) : nullptr);
    }

    std::unique_ptr<ArrayStore> clone() const override { return withCopyOf(array_.get()); }

    bool isEqual(const ArrayStore& other) const override {
        const auto* store = dynamic_cast<const QaArrayStore*>(&other);
        if (!store) return false;
        // With either side null this is true only if both are; qaArraysEqual takes no null.
        if (!array_ || !store->array_) return array_ == store->array_;
        return qaArraysEqual(array_.get(), store->array_.get());
    }

private:
    matrix::ArrayPtr array_;
};

/// Copies made before the provider has delivered share the cache, so that it is asked once for all.
class DataProviderStore final : public ArrayStore {
public:
    explicit DataProviderStore(std::shared_ptr<ArrayDataProvider> provider)
        : provider_(std::move(provider)), cache_(std::make_shared<QaArrayStore>()) {}

    qaArray_tag* getPtr() const override {
        // Assigns to the shared store rather than replacing the pointer, so that clones sharing it
        // see the array too. If the provider gives null, the cache stays empty and the next call
        // asks again.
        if (mustAsk()) *cache_ = QaArrayStore(provider_->getData().get());
        return cache_->getPtr();
    }

    void ondata(ArrayBase::DataCallback&& callback) const override {
        // The answer goes straight to the callback and does not fill the cache, so a later getPtr
        // still asks the provider.
        if (mustAsk()) return provider_->ondata(std::move(callback));
        cache_->ondata(std::move(callback));
    }

    std::unique_ptr<ArrayStore> clone() const override {
        // Once an array has arrived, the clone is a plain copy without the provider.
        return cache_->getPtr() ? cache_->clone() : std::make_unique<DataProviderStore>(*this);
    }

    bool isEqual(const ArrayStore& other) const override {
        const auto* store = dynamic_cast<const DataProviderStore*>(&other);
        return store && store->provider_ == provider_;
    }

private:
    // Without a provider nothing is asked, and the empty cache answers null.
    bool mustAsk() const { return provider_ && !cache_->getPtr(); }

    std::shared_ptr<ArrayDataProvider> provider_;
    std::shared_ptr<QaArrayStore> cache_;
};

}  // namespace

std::unique_ptr<ArrayStore> ArrayStore::withoutArray() {
    return std::make_unique<NullPointerStore>();
}

std::unique_ptr<ArrayStore> ArrayStore::withCopyOf(const qaArray_tag* array) {
    return std::make_unique<QaArrayStore>(array);
}

std::unique_ptr<ArrayStore> ArrayStore::withProvider(std::shared_ptr<ArrayDataProvider> provider) {
    return std::make_unique<DataProviderStore>(std::move(provider));
}

}  // namespace graphics::datatype
