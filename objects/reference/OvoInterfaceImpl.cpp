/*
 * Data type whose value is a reference-counted object pointer, with null as its default. `copy`
 * and `destroy` balance the references, so each converter that returns an object must hand over a
 * reference of its own. Host arrays may hold objects or double handles; the latter go through the
 * conversion registered for doubles.
 */
#include "vydatatypes/reference/OvoInterface.h"

#include "vyhost/objects/ObjectArray.h"
#include "vyhost/objects/Repository.h"

#include "frame/TypeDefinition.h"
#include "java/GenericJavaConverter.h"

namespace graphics::datatype {
namespace {

using ovos::internal::makeInterned;

ovos::OvoInterface* objectOf(ovos::OvoValue value) { return value.as<ovos::OvoInterface>(); }

/// A new reference to the object that the first number names, or null.
ovos::OvoValue fromNumber(const qaArray_tag* array) {
    // Only the first number counts: `[5 7]` gives the object that 5 names. Empty input and an
    // unregistered conversion both give null.
    if (qaIsEmpty(array)) return nullptr;
    const ovos::OvoTypeConversion* byNumber = ovos::OvoTypeRepository::getConversion(
        makeInterned("double"), makeInterned(OvoInterfaceDataType::getDataTypeName()));
    if (!byNumber) return nullptr;
    // The number's conversion lends the object; the value holds a reference that `destroy`
    // releases.
    ovos::OvoInterfacePtr object(
        objectOf(byNumber->from(ovos::OvoValue::fromDouble(qaGetScalar(array)))));
    return object.release();
}

}  // namespace

// Compares identity: two distinct objects are unequal even if their contents match.
bool OvoInterfaceDataType::isEqual(ovos::OvoValue first, ovos::OvoValue second) const {
    return first == second;
}

// Both values share one object; the added reference is the one that a later `destroy` of the copy
// releases.
ovos::OvoValue OvoInterfaceDataType::copy(ovos::OvoValue value) const {
    if (auto* object = objectOf(value)) object->addReference();
    return value;
}

void OvoInterfaceDataType::destroy(ovos::OvoValue value) const {
    if (auto* object = objectOf(value)) object->releaseReference();
}

ovos::Enumeration<ovos::OvoInterface*> OvoInterfaceDataType::getInterfaces(
    ovos::OvoValue value) const {
    if (value.isNull()) return {};
    return ovos::Enumeration(std::vector{objectOf(value)});
}

ovos::Enumeration<qaArray_tag*> OvoInterfaceDataType::getNVArrays(ovos::OvoValue) const {
    return {};
}

ovos::OvoValue OvoInterfaceMC::to(ovos::OvoValue value) const {
    // Null becomes an empty array of class `handle`, so the host still receives an array.
    if (value.isNull()) return omCreateOVOSEmpty(makeInterned("handle"));
    return omCreateOVOSScalar(ovos::OvoInterfacePtr(objectOf(value)));
}

ovos::OvoValue OvoInterfaceMC::from(ovos::OvoValue other) const {
    const auto* array = other.as<const qaArray_tag>();
    if (!array) return nullptr;
    // Doubles are tested first because they name objects by number; other arrays that hold no
    // objects give null, not an error.
    if (qaIsDouble(array)) return fromNumber(array);
    if (!omIsOVOS(array)) return nullptr;
    const qaArray_tag* internal = ovosConvertArrayToInternal(array, true);
    if (!internal || qaIsEmpty(internal)) return nullptr;
    // Takes the first element and passes its reference to the returned value.
    return omGetArrayElement(internal, 0).release();
}

ovos::OvoValue OvoInterfaceSC::to(ovos::OvoValue) const { return nullptr; }
ovos::OvoValue OvoInterfaceSC::from(ovos::OvoValue) const { return nullptr; }

VY_DEFINE_DATA_TYPE(OvoInterface, nullptr, .sizeInBits = 64, .valueSizeInBytes = 8);
VY_DEFINE_REGISTRATION(OvoInterface, GenericJavaConverter<OvoInterfaceMC>);

}  // namespace graphics::datatype
