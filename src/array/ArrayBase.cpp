/*
 * Gives ArrayBase its value semantics on top of an ArrayStore, which decides where the array comes
 * from. Assignment, setPtr and setDataProvider build the new store first and pass it to install,
 * which replaces the old one and calls onArrayReplaced. Constructors set the store without that
 * call.
 */
#include "vydatatypes/core/ArrayBase.h"

#include "vydatatypes/core/PlainText.h"

#include "array/ArrayStore.h"

namespace graphics::datatype {

qaArray_tag* createSharedDataCopy(const qaArray_tag* array) {
    if (!array) return nullptr;
    // Text without rows, whether 0x0 or 0x5, becomes the host's empty string, so its own
    // dimensions are not kept.
    if (qaIsChar(array) && qaGetM(array) == 0) return qaCreateString("");
    if (qaIsSparse(array)) return qaMustBeFull(array);
    // A numeric array without data keeps its class and dimensions but comes back real, even if it
    // was complex.
    if (qaIsNumericArrayType(array) && !qaGetData(array)) {
        return qaCreateNumericArray(qaGetNumberOfDimensions(array), qaGetDimensions(array),
                                    qaGetClassID(array), qaREAL);
    }
    return qaCreateSharedDataCopy(array);
}

ArrayBase::InvalidArrayException::InvalidArrayException(const char* id, const char* message)
    : id_(orEmpty(id)), message_(orEmpty(message)) {}

ArrayBase::InvalidArrayException::~InvalidArrayException() = default;

ArrayBase::ArrayBase() : store_(ArrayStore::withoutArray()) {}
ArrayBase::ArrayBase(const qaArray_tag* array) : store_(ArrayStore::withCopyOf(array)) {}
ArrayBase::ArrayBase(const ArrayBase& other) : store_(other.store_->clone()) {}
ArrayBase::~ArrayBase() = default;

ArrayBase& ArrayBase::operator=(const ArrayBase& other) {
    if (this != &other) install(other.store_->clone());
    return *this;
}

bool ArrayBase::operator==(const ArrayBase& other) const { return store_->isEqual(*other.store_); }

qaArray_tag* ArrayBase::getPtr() { return store_->getPtr(); }
const qaArray_tag* ArrayBase::getPtr() const { return store_->getPtr(); }

gui_objects::AutoPtr<qaArray_tag, gui_objects::QaArrayDtor> ArrayBase::getSharedDataCopy() const {
    return gui_objects::AutoPtr<qaArray_tag, gui_objects::QaArrayDtor>(
        createSharedDataCopy(getPtr()));
}

void ArrayBase::ondata(DataCallback&& callback) const { store_->ondata(std::move(callback)); }

bool ArrayBase::isEmpty() const { return isEmpty(getPtr()); }
bool ArrayBase::isEmpty(const qaArray_tag* array) { return !array || qaIsEmpty(array); }

// The copy is made before install drops the old store, so the argument may be the array this
// object holds now.
void ArrayBase::setPtr(const qaArray_tag* array) { install(ArrayStore::withCopyOf(array)); }

void ArrayBase::setDataProvider(
    std::shared_ptr<gui_objects::dataprovider::ArrayDataProvider> provider) {
    install(ArrayStore::withProvider(std::move(provider)));
}

void ArrayBase::swap(ArrayBase& other) {
    // Both stores change places before either side is notified, so each onArrayReplaced sees the
    // final state of both.
    store_.swap(other.store_);
    onArrayReplaced();
    other.onArrayReplaced();
}

bool ArrayBase::isValid(const qaArray_tag*, boost::exception_ptr&) { return true; }

void ArrayBase::install(std::unique_ptr<ArrayStore> store) {
    store_ = std::move(store);
    onArrayReplaced();
}

}  // namespace graphics::datatype
