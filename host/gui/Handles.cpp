#include "vyhost/gui/Handles.h"

#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "vyhost/objects/EngineStorage.h"

namespace {

/// One engine's numbers. Deletion observers hold it weakly, since objects outlive engines.
class Table : public std::enable_shared_from_this<Table> {
public:
    explicit Table(unsigned long index) : context(index) {}

    double add(ZQObject* record, bool integer) {
        if (!record || ofDeletedObject(record)) return -1;
        const std::lock_guard lock(mutex_);
        if (const auto own = numberOf(record)) return *own;
        double number = 0;
        if (integer) {
            for (number = 1; records_.contains(number);) ++number;
        } else {
            number = static_cast<double>(++last_) + 0.0001;
        }
        store(number, record);
        return number;
    }

    bool assign(ZQObject* record, int integer) {
        if (!record || integer < 0 || ofDeletedObject(record)) return false;
        const auto number = static_cast<double>(integer);
        const std::lock_guard lock(mutex_);
        const auto found = records_.find(number);
        if (found != records_.end()) {
            if (found->second.get() == record) return true;
            if (record->kind != ZQ_OVOS_OBJECT || found->second->object != record->object)
                return false;
        }
        if (const auto own = numberOf(record)) forget(*own, true);
        store(number, record);
        return true;
    }

    ZQObject* find(double number) {
        const std::lock_guard lock(mutex_);
        const auto found = records_.find(number);
        return found == records_.end() ? nullptr : found->second.get();
    }

    /// Gives the record up, or frees it.
    void forget(double number, bool free) {
        const auto found = records_.find(number);
        if (found == records_.end()) return;
        std::unique_ptr<ZQObject> record = std::move(found->second);
        records_.erase(found);
        if (record->kind == ZQ_OVOS_OBJECT && record->object) {
            numbers_.erase(record->object);
            const auto observer = observers_.find(number);
            if (observer != observers_.end()) {
                record->object->removeDeletionObserver(observer->second);
                observers_.erase(observer);
            }
        }
        if (!free) static_cast<void>(record.release());
    }

    void destroy(double number) {
        const std::lock_guard lock(mutex_);
        forget(number, false);
    }

    void rebind(double number, ZQObject* record) {
        const std::lock_guard lock(mutex_);
        forget(number, true);
        if (!record) return;
        if (ofDeletedObject(record)) return delete record;
        store(number, record);
    }

    const unsigned long context;

private:
    /// Such an object would tell its deletion at once, to a table that is busy storing it.
    static bool ofDeletedObject(const ZQObject* record) {
        return record->kind == ZQ_OVOS_OBJECT && record->object && record->object->isDeleted();
    }

    std::optional<double> numberOf(const ZQObject* record) const {
        if (record->kind != ZQ_OVOS_OBJECT || !record->object) return std::nullopt;
        const auto found = numbers_.find(record->object);
        if (found == numbers_.end()) return std::nullopt;
        return found->second;
    }

    void store(double number, ZQObject* record) {
        records_[number].reset(record);
        if (record->kind != ZQ_OVOS_OBJECT || !record->object) return;
        numbers_[record->object] = number;
        const std::weak_ptr<Table> self = weak_from_this();
        observers_[number] = record->object->addDeletionObserver([self, number](auto&) {
            if (const auto table = self.lock()) {
                const std::lock_guard lock(table->mutex_);
                table->observers_.erase(number);
                table->forget(number, true);
            }
        });
    }

    std::mutex mutex_;
    std::map<double, std::unique_ptr<ZQObject>> records_;
    std::map<const ovos::OvoInterface*, double> numbers_;
    std::map<double, std::uint64_t> observers_;
    std::uint64_t last_ = 0;
};

struct Tables {
    std::mutex mutex;
    std::map<unsigned long, std::weak_ptr<Table>> all;
    unsigned long last = 0;
};

Tables& tables() {
    static auto* const held = new Tables;
    return *held;
}

/// The engine storage holds the table, and the process knows it by its context.
std::shared_ptr<Table>& currentTable() {
    using Storage = foundation::rvx::Detail<foundation::rvx::scope::Kdq>;
    static const std::uint64_t id = Storage::getNextID(typeid(Table));
    if (auto* entry = Storage::find(id, typeid(Table)))
        return *static_cast<std::shared_ptr<Table>*>(entry->get());

    Tables& all = tables();
    std::shared_ptr<Table> made;
    {
        const std::lock_guard lock(all.mutex);
        made = std::make_shared<Table>(++all.last);
        all.all[made->context] = made;
    }
    Storage::Entry entry(new std::shared_ptr<Table>(made),
                         [](void* held) { delete static_cast<std::shared_ptr<Table>*>(held); });
    return *static_cast<std::shared_ptr<Table>*>(
        Storage::findOrInsert(id, typeid(Table), std::move(entry)).get());
}

}  // namespace

unsigned long graphics_util::getContextIndex() { return currentTable()->context; }

ZQObject* handle2pointer(double number, unsigned long context) {
    std::shared_ptr<Table> table;
    {
        Tables& all = tables();
        const std::lock_guard lock(all.mutex);
        const auto found = all.all.find(context);
        if (found != all.all.end()) table = found->second.lock();
    }
    return table && !std::isnan(number) ? table->find(number) : nullptr;
}

double new_handle(ZQObject* record) { return currentTable()->add(record, false); }
double new_figure_handle(ZQObject* record) { return currentTable()->add(record, true); }
bool assign_figure_handle(ZQObject* record, int number) {
    return currentTable()->assign(record, number);
}
void destroy_handle(double number) { currentTable()->destroy(number); }
void rebind_handle(double number, ZQObject* record) { currentTable()->rebind(number, record); }
