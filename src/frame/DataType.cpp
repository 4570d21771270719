/*
 * Answers the basic questions about a data type from the stored facts_, with fixed replies for
 * storage and category. Comparison rests on isEqual alone.
 */
#include "vydatatypes/core/DataType.h"

namespace graphics::datatype {

const char* DataTypeBase::getDeclarationName() const {
    // The declaration name is optional; without one, the plain name serves for both.
    return facts_.declarationName ? facts_.declarationName : facts_.name;
}

const char* DataTypeBase::getName() const { return facts_.name; }
ovos::OvoStorageType DataTypeBase::getStorageType() const { return ovos::OvoStorageType::Pointer; }
const char* DataTypeBase::getCategoryName() const { return "Fundamental"; }
std::size_t DataTypeBase::getSizeInBits() const { return facts_.sizeInBits; }

std::size_t DataTypeBase::getValueSizeInBytes(ovos::OvoValue) const {
    return facts_.valueSizeInBytes;
}

ovos::OvoOrderRelation DataTypeBase::compare(ovos::OvoValue first, ovos::OvoValue second) const {
    // Unequal values are reported as Unordered, so callers cannot sort by this result.
    return isEqual(first, second) ? ovos::OvoOrderRelation::Equal
                                  : ovos::OvoOrderRelation::Unordered;
}

}  // namespace graphics::datatype
