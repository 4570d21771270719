/*
 * Implements arrays whose elements are shared pointers to Referent objects, and function handles
 * as 1 by 1 arrays of that kind. createFunctionHandle builds such an array and puts a
 * FunctionHandle in its slot; qaGetFunctionHandle finds it again by a dynamic cast. Copying the
 * storage copies the pointers, so the referents themselves stay shared.
 */
#include "vyhost/array/References.h"

#include <utility>

#include "array/Header.h"

using namespace matrix::detail;

namespace matrix {
namespace {

ReferenceStorage& referencesOf(const qaArray_tag* array) {
    return array->contents<ReferenceStorage>(Layout::References);
}

}  // namespace

Referent::~Referent() = default;

const void* Referent::identity() const { return this; }

ArrayPtr createReferenceArray(qaClassID classId, std::string className,
                              const std::vector<std::size_t>& dimensions,
                              DoubleConversion toDouble) {
    if (classId < qaFUNCTION_CLASS) raiseError("NORVIX:array:WrongClass");
    auto array = createHeader(classId, Layout::References, Shape(dimensions));
    auto* storage = new ReferenceStorage;
    // Installed before the steps that can throw, so that the array already owns the storage and
    // frees it on failure.
    array->install(storage);
    storage->elements.resize(checkedCount(array->shape.count(), sizeof(std::shared_ptr<Referent>)));
    storage->className = std::move(className);
    storage->toDouble = std::move(toDouble);
    return array;
}

bool holdsReferences(const qaArray_tag* array) {
    return array && array->layout == Layout::References;
}

const std::shared_ptr<Referent>& getReferent(const qaArray_tag* array, std::size_t index) {
    // The result refers to the slot itself, so a later setReferent on the same storage can change
    // what it shows.
    return elementAt(referencesOf(array).elements, index);
}

void setReferent(qaArray_tag* array, std::size_t index, std::shared_ptr<Referent> referent) {
    // A clone still points to the same referents; just the slot written below will differ between
    // the copies.
    array->unshare();
    // After the swap the parameter holds the former referent, which is released once the slot
    // already has its new value.
    elementAt(referencesOf(array).elements, index).swap(referent);
}

FunctionHandle::FunctionHandle(std::u16string displayName, Callable callable, bool nested)
    : name(std::move(displayName)), call(std::move(callable)), isNested(nested) {}

FunctionHandle::~FunctionHandle() = default;

ArrayPtr createFunctionHandle(std::u16string displayName, FunctionHandle::Callable callable,
                              bool nested) {
    auto array = createReferenceArray(qaFUNCTION_CLASS, "function_handle", {1, 1});
    setReferent(
        array.get(), 0,
        std::make_shared<FunctionHandle>(std::move(displayName), std::move(callable), nested));
    return array;
}

}  // namespace matrix

const matrix::FunctionHandle* qaGetFunctionHandle(const qaArray_tag* array) {
    // The empty check is needed because getReferent raises an error when there is no element 0.
    if (!qaIsFunctionHandle(array) || qaIsEmpty(array)) return nullptr;
    // An unset slot or a referent of another type also gives null, which qaFunctionHandleToUString
    // turns into an empty string.
    return dynamic_cast<const matrix::FunctionHandle*>(matrix::getReferent(array, 0).get());
}

std::u16string qaFunctionHandleToUString(const matrix::FunctionHandle* handle) {
    return handle ? handle->name : std::u16string();
}
