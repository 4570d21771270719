/*
 * Links an enumeration member to its underlying value. OvoEnumInfo puts a Member, which owns the
 * underlying array, into a scalar object array, and `omGetUnderlyingArray` gets back from such an
 * array to the value.
 */
#include "vyhost/objects/Class.h"
#include "vyhost/objects/ObjectArray.h"

namespace {

class Member final : public ovos::OvoInterface {
public:
    Member(const ovos::OvoClass& enumeration, matrix::ArrayPtr underlying)
        : OvoInterface(enumeration), underlying_(std::move(underlying)) {}

    const qaArray_tag* underlying() const { return underlying_.get(); }

private:
    const matrix::ArrayPtr underlying_;
};

}  // namespace

namespace ovos {

OvoEnumInfo::OvoEnumInfo(const OvoClass& enumeration, matrix::ArrayPtr underlying)
    : OvoInterface(enumeration),
      valueArray_(omCreateOVOSScalar(new Member(enumeration, std::move(underlying)))) {}

OvoEnumInfo* ovoiToEnum(const OvoInterfacePtr& description) {
    return dynamic_cast<OvoEnumInfo*>(description.get());
}

}  // namespace ovos

// Looks at the first element only and gives null if that is not a Member. The result is borrowed
// from the member, so the caller must not destroy it.
const qaArray_tag* omGetUnderlyingArray(const qaArray_tag* array) {
    const auto* member = dynamic_cast<const Member*>(omGetArrayElement(array, 0).get());
    return member ? member->underlying() : nullptr;
}
