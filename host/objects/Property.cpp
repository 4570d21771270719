#include "vyhost/objects/Property.h"

#include "array/Raise.h"
#include "objects/Registry.h"

using matrix::detail::raiseError;

namespace ovos {
namespace {

const OvoClass& descriptionClass() {
    static const auto* const held =
        new auto(std::make_shared<OvoClass>(internal::makeInterned("norvix.metadata.Property")));
    return **held;
}

}  // namespace

OvoPropInfo::OvoPropInfo(OvoId name, const OvoDataType& type, Getter getter, Setter setter)
    : OvoInterface(descriptionClass()),
      name_(name),
      type_(&type),
      getter_(std::move(getter)),
      setter_(std::move(setter)) {}

OvoId OvoPropInfo::getDataTypeId() const { return vyhost::Registry::current().types.keyOf(type_); }

OwnedValue OvoPropInfo::getValue(const OvoInterfacePtr& object) const {
    requireOwner(object);
    if (getter_) return {type_, getter_(*object)};

    StoredValue stored;
    {
        const std::lock_guard lock(object->mutex_);
        const auto found = object->values_.find(this);
        if (found != object->values_.end()) stored = found->second;
    }
    return copyOf(stored ? stored->get() : type_->getDefaultValue());
}

void OvoPropInfo::setValue(const OvoInterfacePtr& object, OvoValue value) const {
    requireOwner(object);
    if (getter_ && !setter_) raiseError("NORVIX:class:SetProhibited", {getName()});
    type_->checkValue(value);

    // Swapped for the old value, which is so released after the lock.
    StoredValue stored = setter_ ? nullptr : std::make_shared<OwnedValue>(copyOf(value));
    std::unique_lock lock(object->mutex_);
    if (object->isDeleted()) raiseError("NORVIX:class:InvalidHandle");
    if (stored) return object->values_[this].swap(stored);
    lock.unlock();
    setter_(*object, value);
}

void OvoPropInfo::requireOwner(const OvoInterfacePtr& object) const {
    if (!object || object->getClass()->findProperty(name_) != this) {
        raiseError("NORVIX:class:NoSuchProperty", {getName()});
    }
}

OwnedValue OvoPropInfo::copyOf(OvoValue value) const {
    return value.isNull() ? OwnedValue() : OwnedValue(type_, type_->copy(value));
}

OvoPropInfo* OvoPropInfoPtrHelper::getObject(const OvoInterfacePtr& description) {
    return dynamic_cast<OvoPropInfo*>(description.get());
}

}  // namespace ovos
