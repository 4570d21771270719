/*
 * Supplies the default behaviour of data types, so that a concrete type overrides only what
 * differs. By default a type has no descriptions, no list of possible values and no objects inside
 * its values. The other comparisons, the internal copy and destroy, and the key operations are
 * routed to `isEqual`, `copy`, `destroy` and `getHashCode`, so overriding those changes these too.
 */
#include "vyhost/objects/DataType.h"

#include "vyhost/objects/EnumerationType.h"

namespace ovos {

OvoDataType::OvoDataType(OverloadsKeyOperations keyOperations) : keyOperations_(keyOperations) {}
OvoDataType::~OvoDataType() = default;

const char* OvoDataType::getDescription() const { return ""; }
const char* OvoDataType::getDetailedDescription() const { return ""; }
const char* OvoDataType::getPossibleValuesDescription() const { return ""; }

bool OvoDataType::isPossibleValuesFinite() const { return false; }
Enumeration<OvoValue> OvoDataType::getPossibleValues() const { return {}; }

// Accepts every value.
void OvoDataType::checkValue(OvoValue) const {}

// A type whose `isEqual` tells NaNs apart must override this to treat them as equal.
bool OvoDataType::isEqualWithEqualNans(OvoValue first, OvoValue second) const {
    return isEqual(first, second);
}
bool OvoDataType::isIdentical(OvoValue first, OvoValue second) const {
    return isEqual(first, second);
}

OvoValue OvoDataType::copyInternal(OvoValue value) const { return copy(value); }
void OvoDataType::destroyInternal(OvoValue value) const { destroy(value); }

// One hash for all values is consistent with whatever `isEqual` says, at the price of every key
// colliding. An override must give equal values equal hashes, since `keyHash` and `keyMatch` are
// used together.
std::size_t OvoDataType::getHashCode(OvoValue) const { return 0; }

bool OvoDataType::canContainInterfaces() const { return false; }
void OvoDataType::getReference(OvoValue) const {}
void OvoDataType::releaseReference(OvoValue) const {}
Enumeration<OvoInterface*> OvoDataType::getInterfaces(OvoValue) const { return {}; }

OvoNvfFormat OvoDataType::getNvfFormat() const { return OvoNvfFormat::Array; }
bool OvoDataType::isNORVIXArrayType() const { return false; }

std::size_t OvoDataType::keyHash(OvoValue value) const { return getHashCode(value); }
bool OvoDataType::keyMatch(OvoValue first, OvoValue second) const { return isEqual(first, second); }

RegexpComparison::~RegexpComparison() = default;
CaseInsensitiveComparison::~CaseInsensitiveComparison() = default;
EnumerationType::~EnumerationType() = default;

const char* ENoElements::what() const noexcept { return "The enumeration has no more elements."; }

}  // namespace ovos
