/*
 * Converts between graphics objects and the double handles that name them in the host's handle
 * table. Going out, `numberOf` picks how a number is assigned and gives the host a small record
 * pointing at the object; coming back, `doubleHandleToObject` looks the record up and returns its
 * object, with hooks covering Vortemba handles. A per-engine flag decides whether the root still
 * has to be given 0. Numbers can also be tracked, so that tests can destroy those handed out in
 * between.
 */
#include "vydatatypes/reference/NumberHandles.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <set>

#include "vydatatypes/core/EngineSingleton.h"
#include "vydatatypes/reference/OvoInterface.h"
#include "vyhost/foundation/Unicode.h"
#include "vyhost/gui/Handles.h"
#include "vyhost/objects/Class.h"
#include "vyhost/objects/EngineStorage.h"
#include "vyhost/objects/Property.h"
#include "vyhost/objects/Repository.h"

namespace graphics::datatype {
namespace {

using ovos::internal::makeInterned;

/// The numbers given out while tracking is on.
struct DoubleHandleTracker {
    // Guards both `enabled` and `numbers`; `record` and `enableDoubleHandleTracking` take it
    // before touching either.
    std::mutex mutex;
    bool enabled = false;
    std::set<double> numbers;
};

DoubleHandleTracker& tracker() { return engineSingleton<DoubleHandleTracker>(); }

/// Whether the root has been given 0: always the engine's own, even where engines share their
/// types, since each has its own root.
struct RootZeroMap {
    std::atomic<bool> assigned = false;
};

// Finds this engine's flag in the engine storage and creates it on first use. The reference is
// into the stored map, so a write through it is seen by later calls in the same engine.
std::atomic<bool>& getRootHandleAssignedFlag() {
    using Storage = foundation::rvx::Detail<foundation::rvx::scope::Kdq>;
    static const std::uint64_t id = Storage::getNextID(typeid(RootZeroMap));
    if (auto* entry = Storage::find(id, typeid(RootZeroMap)))
        return static_cast<RootZeroMap*>(entry->get())->assigned;
    Storage::Entry made(new RootZeroMap, [](void* map) { delete static_cast<RootZeroMap*>(map); });
    // Uses whatever entry the storage returns instead of the map just made, since another thread
    // may have stored one after the `find` above.
    return static_cast<RootZeroMap*>(
               Storage::findOrInsert(id, typeid(RootZeroMap), std::move(made)).get())
        ->assigned;
}

std::atomic<IsHandleVortembaOVOSObjectFcn> isVortembaHandle = nullptr;
std::atomic<VortembaHandleToOvoIConvertFcn> convertVortembaHandle = nullptr;
IsOvoIDerivedFromVortembaObjectFcn isDerivedFromVortemba = nullptr;
std::mutex derivedHookMutex;

// Installs a hook only while the slot is still null. The exchange is atomic, so of two competing
// calls one wins and the other changes nothing; passing null leaves the slot open for a later
// call.
template <class Function>
void setOnce(std::atomic<Function>& hook, Function function) {
    Function none = nullptr;
    hook.compare_exchange_strong(none, function);
}

bool isA(const ovos::OvoInterfacePtr& object, const char* className) {
    return object->getClass()->isDerivedFrom(makeInterned(className));
}

// True only if the class has the property and its value is not null; a figure lacking either is
// numbered through `new_handle` like other objects.
bool isFigureWithIntegerHandle(const ovos::OvoInterfacePtr& object) {
    if (!isA(object, "norvix.ui.Figure")) return false;
    const ovos::OvoPropInfo* property =
        ovos::OvoPropInfoPtrHelper::getObject(object->findProperty(makeInterned("IntegerHandle")));
    return property && !property->getValue(object).get().isNull();
}

/// The host keeps the record only when the number names it.
double handOver(std::unique_ptr<ZQObject> record, double (*give)(ZQObject*)) {
    const double number = give(record.get());
    // Looking the number up again shows whether the host took the record. If it did, ownership
    // passes to the host's table; if not, the `unique_ptr` frees the record on return, and the
    // number is returned in both cases.
    if (handle2pointer(number, graphics_util::getContextIndex()) == record.get())
        static_cast<void>(record.release());
    return number;
}

std::unique_ptr<ZQObject> recordFor(const ovos::OvoInterfacePtr& object) {
    return std::make_unique<ZQObject>(ZQObject{ZQ_OVOS_OBJECT, object.get()});
}

/// Throws InvalidDoubleHandleException.
ovos::OvoInterface* doubleHandleToObject(double number) {
    const ZQObject* record = handle2pointer(number, graphics_util::getContextIndex());
    if (!record) throw InvalidDoubleHandleException();
    // Records of our own kind answer directly. Other kinds are offered to the Vortemba hooks, and
    // a number that neither recognises is a bad handle. A number without a record fails earlier,
    // before the hooks are asked.
    if (record->kind == ZQ_OVOS_OBJECT) return record->object;
    if (isHandleVortembaOVOSObject(number)) return convertVortembaHandleToOvoInterface(number);
    throw InvalidDoubleHandleException();
}

// Does nothing unless tracking is on. The set keeps a repeated number once, so it is destroyed
// once when tracking ends.
void record(double number) {
    DoubleHandleTracker& numbers = tracker();
    const std::lock_guard lock(numbers.mutex);
    if (numbers.enabled) numbers.numbers.insert(number);
}

// Gives -1 for null and for objects outside the graphics class. Otherwise the branches run in
// order: a root not yet numbered takes 0, a figure with integer handles takes a figure number, a
// root that 0 already names gets 0 again, and the rest take a fresh handle.
double numberOf(const ovos::OvoInterfacePtr& object) {
    if (!object || !isA(object, "norvix.graphics.Graphics")) return -1;
    double number = -1;
    // The flag makes this branch run once per engine until `clearRootHandleAssigned` resets it; a
    // second conversion of the same root then falls to the later root branch.
    if (isA(object, "norvix.ui.Root") && !getRootHandleAssignedFlag()) {
        std::unique_ptr<ZQObject> made = recordFor(object);
        if (assign_figure_handle(made.get(), 0)) static_cast<void>(made.release());
        getRootHandleAssignedFlag() = true;
        number = 0;
    } else if (isFigureWithIntegerHandle(object)) {
        number = handOver(recordFor(object), new_figure_handle);
    } else if (isA(object, "norvix.ui.Root") && doubleHandleToObject(0) == object.get()) {
        // Returns without recording, because no new record or number was made here.
        return 0;
    } else {
        number = handOver(recordFor(object), new_handle);
    }
    if (number != -1) record(number);
    return number;
}

class DoubleOVOSConversion final : public ovos::OvoTypeConversion {
public:
    ovos::OvoValue to(ovos::OvoValue object) const override {
        return ovos::OvoValue::fromDouble(numberOf(object.as<ovos::OvoInterface>()));
    }
    // A bad handle becomes null here, so callers of the conversion test for null instead of
    // catching.
    ovos::OvoValue from(ovos::OvoValue number) const override {
        try {
            return doubleHandleToObject(number.asDouble());
        } catch (const InvalidDoubleHandleException&) {
            return nullptr;
        }
    }
};

}  // namespace

InvalidDoubleHandleException::InvalidDoubleHandleException()
    : id_("NORVIX:vy:dt_conv:Matrix_to_HObject:BadHandle"), message_("Invalid object handle") {}
InvalidDoubleHandleException::InvalidDoubleHandleException(
    const InvalidDoubleHandleException& other) = default;
InvalidDoubleHandleException::~InvalidDoubleHandleException() noexcept = default;

std::string InvalidDoubleHandleException::GetID() const { return id_; }
std::u16string InvalidDoubleHandleException::GetUnicodeMessageTxt() const {
    return rq::i18n::to_ustring(message_);
}
const char* InvalidDoubleHandleException::what() const noexcept { return message_.c_str(); }
// Returns a separate heap copy, which outlives the exception being handled.
const InvalidDoubleHandleException* InvalidDoubleHandleException::clone() const {
    return new InvalidDoubleHandleException(*this);
}
void InvalidDoubleHandleException::rethrow() const { throw *this; }

namespace {

/// The names that the conversion goes between.
ovos::OvoId doubleName() { return makeInterned("double"); }
ovos::OvoId objectName() { return makeInterned(OvoInterfaceDataType::getDataTypeName()); }

}  // namespace

// The current engine's repository is the slot: where engines share one, the conversion serves
// them all.
const ovos::OvoTypeConversion* getDoubleConversionSlot() {
    return ovos::OvoTypeRepository::getConversion(doubleName(), objectName());
}

// Calling this again is harmless to the repository: a conversion already in the slot stays and no
// second one is allocated. Objects are the `to` input and numbers the `from` input, despite the
// order of the two names.
void registerDoubleToOvoInterfaceConversion() {
    if (getDoubleConversionSlot()) return;
    ovos::OvoTypeRepository::addConversion(doubleName(), objectName(), new DoubleOVOSConversion);
}

void clearRootHandleAssigned() { getRootHandleAssignedFlag() = false; }

// Returns whether the host accepted the number. On refusal the record is still owned here and is
// freed on return.
bool assignFigureIntegerHandle(ovos::OvoInterfacePtr object, int number) {
    // The host would give the number to a record of nothing.
    if (!object) return false;
    std::unique_ptr<ZQObject> made = recordFor(object);
    const bool assigned = assign_figure_handle(made.get(), number);
    if (assigned) static_cast<void>(made.release());
    return assigned;
}

void ovos_destroy_handle(double number) {
    // The record must be fetched before `destroy_handle`, since afterwards the number may no
    // longer lead to it.
    ZQObject* found = handle2pointer(number, graphics_util::getContextIndex());
    if (!found) return;
    destroy_handle(number);
    // Records of other kinds belong to whoever made them.
    if (found->kind != ZQ_OVOS_OBJECT) return;
    found->object = nullptr;
    delete found;
}

void setIsHandleVortembaOVOSObjectFcn(IsHandleVortembaOVOSObjectFcn function) {
    setOnce(isVortembaHandle, function);
}
void setVortembaHandleToOvoIConvertFcn(VortembaHandleToOvoIConvertFcn function) {
    setOnce(convertVortembaHandle, function);
}
// Also first come, first kept, but under a mutex instead of an atomic, because the getter below
// hands out a plain reference to the variable.
void setIsOvoIDerivedFromVortembaObjectFcn(IsOvoIDerivedFromVortembaObjectFcn function) {
    const std::lock_guard lock(derivedHookMutex);
    if (!isDerivedFromVortemba) isDerivedFromVortemba = function;
}
IsOvoIDerivedFromVortembaObjectFcn& getIsOvoIDerivedFromVortembaObjectFcn() {
    return isDerivedFromVortemba;
}

bool isHandleVortembaOVOSObject(double number) {
    // Loads the hook once, so the pointer tested is the one called. Without a hook the answer is
    // false, and `doubleHandleToObject` reports a bad handle.
    const auto hook = isVortembaHandle.load();
    return hook && hook(number);
}

ovos::OvoInterface* convertVortembaHandleToOvoInterface(double number) {
    const auto hook = convertVortembaHandle.load();
    return hook ? hook(number) : nullptr;
}

void test::enableDoubleHandleTracking(bool on) {
    DoubleHandleTracker& numbers = tracker();
    std::set<double> recorded;
    {
        const std::lock_guard lock(numbers.mutex);
        // Covers all calls but the one that ends tracking: turning on sets the flag and keeps
        // numbers already recorded, and turning off while off leaves it false.
        if (on || !numbers.enabled) {
            numbers.enabled = numbers.enabled || on;
            return;
        }
        // Moves the numbers out so that the loop below runs without the lock. A conversion
        // triggered while handles are destroyed would lock the same non-recursive mutex in
        // `record`.
        recorded.swap(numbers.numbers);
        numbers.enabled = false;
    }
    for (const double number : recorded) {
        ovos_destroy_handle(number);
        rebind_handle(number, nullptr);
    }
}

}  // namespace graphics::datatype
