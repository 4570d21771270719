#include "vydatatypes/reference/HeldObjectArray.h"

#include "vyhost/objects/ObjectArray.h"
#include "vyhost/objects/Repository.h"

namespace graphics::datatype {
namespace {

ovos::OvoInterfacePtr firstObjectOf(const qaArray_tag* array) {
    return array && !qaIsEmpty(array) ? omGetArrayElement(array, 0) : nullptr;
}

}  // namespace

const ovos::OvoDataType& HeldObjectArray::getQaArrayDataType() {
    static const ovos::OvoId any = ovos::internal::makeInterned("any");
    return *ovos::OvoTypeRepository::getType(any);
}

HeldObjectArray::~HeldObjectArray() {
    if (!held_.isNull()) getQaArrayDataType().destroyInternal(held_);
}

qaArray_tag* HeldObjectArray::getSharedObjectCopy() const {
    return ovosConvertArrayToExternal(getHandle());
}

ovos::OvoInterfacePtr HeldObjectArray::getOvoReference() const {
    return firstObjectOf(getHandle());
}

ovos::OvoInterfacePtr HeldObjectArray::convertValue(ovos::OvoPropInfo* property,
                                                    ovos::OvoValue value) {
    if (!property) return nullptr;
    const ovos::OvoTypeConversion* conversion = ovos::OvoTypeRepository::getConversion(
        ovos::internal::makeInterned("any"), property->getDataTypeId());
    if (!conversion) return nullptr;
    const matrix::ArrayPtr array(conversion->to(value).as<qaArray_tag>());
    return firstObjectOf(array.get());
}

ovos::Enumeration<ovos::OvoInterface*> HeldObjectArray::getInterfaces() const {
    return getQaArrayDataType().getInterfaces(held_);
}

void HeldObjectArray::store(matrix::ArrayPtr chosen) {
    const ovos::OvoValue next = getQaArrayDataType().copyInternal(chosen.get());
    if (!held_.isNull()) getQaArrayDataType().destroyInternal(held_);
    held_ = next;
}

bool HeldObjectArray::refersToSameAs(const HeldObjectArray& other) const {
    const qaArray_tag* mine = getHandle();
    const qaArray_tag* theirs = other.getHandle();
    if (mine == theirs) return true;
    const auto empty = [](const qaArray_tag* array) { return !array || qaIsEmpty(array); };
    if (empty(mine) && empty(theirs)) return true;
    return firstObjectOf(mine) == firstObjectOf(theirs);
}

matrix::ArrayPtr HeldObjectArray::arrayOf(ovos::OvoInterfacePtr object) {
    return matrix::ArrayPtr(object ? omCreateOVOSScalar(object) : nullptr);
}

bool HeldObjectArray::isArrayEmpty(const qaArray_tag* array) { return array && qaIsEmpty(array); }

}  // namespace graphics::datatype
