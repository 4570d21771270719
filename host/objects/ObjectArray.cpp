/*
 * Keeps objects in host arrays and calls methods on them. Each filled element refers to an
 * ObjectReferent, which holds a counted reference and so keeps the object alive. Reading a missing
 * or unsuitable element gives null, whereas writing to one raises an error. `omCallMethod` picks
 * the class from the first input and passes all inputs on to the method found there.
 */
#include "vyhost/objects/ObjectArray.h"

#include "vyhost/array/References.h"

#include "array/Raise.h"

using matrix::detail::raiseError;
using ovos::OvoInterfacePtr;
using ovos::internal::makeInterned;

namespace {

struct ObjectReferent final : matrix::Referent {
    explicit ObjectReferent(OvoInterfacePtr held) : object(std::move(held)) {}
    // Two referents that wrap the same object have the same identity, although they are separate
    // allocations.
    const void* identity() const override { return object.get(); }

    const OvoInterfacePtr object;
};

// Indexes are linear and start at 0, so an array of 3 elements accepts 0 to 2.
bool hasElement(const qaArray_tag* array, std::size_t index) {
    return omIsOVOS(array) && index < qaGetNumberOfElements(array);
}

}  // namespace

bool omIsOVOS(const qaArray_tag* array) {
    return matrix::holdsReferences(array) && qaGetClassID(array) == qaOBJECT_CLASS;
}

// The array takes its class name from the object, which therefore must not be null. The caller
// owns the result.
qaArray_tag* omCreateOVOSScalar(const OvoInterfacePtr& object) {
    if (!object) raiseError("NORVIX:class:InvalidHandle");
    auto array =
        matrix::createReferenceArray(qaOBJECT_CLASS, object->getClass()->getName(), {1, 1});
    omSetArrayElement(array.get(), 0, object);
    return array.release();
}

qaArray_tag* omCreateOVOSEmpty(ovos::OvoId className) {
    return omCreateOVOSMatrix(0, 0, className);
}

qaArray_tag* omCreateOVOSMatrix(std::size_t rows, std::size_t columns, ovos::OvoId className) {
    return matrix::createReferenceArray(qaOBJECT_CLASS, className.c_str(), {rows, columns})
        .release();
}

// An element that was never set gives null, just like an index out of range.
OvoInterfacePtr omGetArrayElement(const qaArray_tag* array, std::size_t index) {
    if (!hasElement(array, index)) return nullptr;
    const auto* element = dynamic_cast<ObjectReferent*>(matrix::getReferent(array, index).get());
    return element ? element->object : nullptr;
}

void omSetArrayElement(qaArray_tag* array, std::size_t index, const OvoInterfacePtr& object) {
    if (!hasElement(array, index)) raiseError("NORVIX:class:NoSuchElement");
    // A null object clears the element.
    matrix::setReferent(array, index, object ? std::make_shared<ObjectReferent>(object) : nullptr);
}

// This host has one form of object arrays for inside and outside.

qaArray_tag* ovosConvertArrayToExternal(const qaArray_tag* array) {
    // The result is a new array that the caller must destroy, unlike that of
    // `ovosConvertArrayToInternal`, which is its own argument.
    return array ? qaCreateSharedDataCopy(array) : nullptr;
}

const qaArray_tag* ovosConvertArrayToInternal(const qaArray_tag* array, bool) {
    return omIsOVOS(array) ? array : nullptr;
}

matrix::ArrayPtr omCallMethod(OvoClient, const char* method, ovos::OvoMethodInputs inputs) {
    const qaArray_tag* first = inputs.empty() ? nullptr : inputs.front();
    const ovos::OvoId name = makeInterned(method);
    const char* className = first ? qaGetClassName(first) : "";

    // Held until the method returns, so the object, its class and `found` survive even if the
    // method removes the object from the array.
    const OvoInterfacePtr object = omGetArrayElement(first, 0);
    // Without a first object, the array's class name decides. This serves empty object arrays and
    // also categorical arrays, whose elements are not objects.
    const ovos::OvoClass* receiver =
        object ? object->getClass() : ovos::OvoClass::getClass(makeInterned(className));
    const ovos::OvoMethod* found = receiver ? receiver->findMethod(name) : nullptr;
    // An unknown class and an unknown method raise the same error.
    if (!found) raiseError("NORVIX:class:NoSuchMethod", {name.c_str(), className});
    return (*found)(inputs);
}

// Gives the instance only for a scalar array whose object is not deleted and whose class has
// exactly this name. An object of a derived class is refused.
void* ovos::ovosGetScalarObjectValue(const qaArray_tag* array, OvoId className) {
    const OvoInterfacePtr object = omGetArrayElement(array, 0);
    const bool suitable = object && qaIsScalar(array) && !object->isDeleted() &&
                          makeInterned(object->getClass()->getName()) == className;
    return suitable ? object->getInstance() : nullptr;
}
