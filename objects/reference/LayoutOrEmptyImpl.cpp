/*
 * Wraps a layout-options object so that the value is an object array of that class, possibly
 * empty. Incoming host arrays pass through `chooseArray`, which normalises, rejects or shares
 * them, and outgoing values are shared copies of the held array. Conversion to or from text throws
 * in both directions.
 */
#include "vydatatypes/reference/LayoutOrEmpty.h"

#include "vydatatypes/reference/HandleOrEmpty.h"
#include "vyhost/objects/Class.h"
#include "vyhost/objects/ObjectArray.h"

#include "frame/TypeDefinition.h"
#include "java/GenericJavaConverter.h"

namespace graphics::datatype {
namespace {

using ovos::internal::makeInterned;
namespace keys = NORVIX::datatypes::handleoremptydatatype;

constexpr const char* layoutOptions = "norvix.ui.layout.LayoutOptions";

/// The usual thrower, under an identifier of this type's own.
template <class Key>
[[noreturn]] void raise(const char* key, const Key& message = Key()) {
    const Error<Key> error(message,
                           std::string("NORVIX:ui:datatypes:LayoutOptionsDatatype:") + key);
    matrix::detail::do_legacy_qa_error(error);
    throw error;
}

[[noreturn]] void throwInvalidClass() {
    raise("InvalidClass", NORVIX::ui::components::invalidClass("Layout", layoutOptions));
}

}  // namespace

// Looks at element 0 alone, so the caller must rule out an empty array first, as `chooseArray`
// does.
bool LayoutOrEmpty::isLayoutOptionsArrayObject(const qaArray_tag* array) {
    return isLayoutOptionsOvoiObject(omGetArrayElement(array, 0));
}

bool LayoutOrEmpty::isLayoutOptionsOvoiObject(ovos::OvoInterfacePtr object) {
    return object && object->getClass()->isDerivedFrom(makeInterned(layoutOptions));
}

matrix::ArrayPtr LayoutOrEmpty::chooseArray(const qaArray_tag* array) {
    // Missing and empty input of whatever class become an empty array of the layout class, so an
    // empty double is accepted while a non-empty one throws.
    if (!array || qaIsEmpty(array)) return createEmptyObject();
    // The object test has to come first, because the class check reads an element as an object.
    if (!omIsOVOS(array) || !isLayoutOptionsArrayObject(array)) throwInvalidClass();
    return matrix::ArrayPtr(qaCreateSharedDataCopy(array));
}

matrix::ArrayPtr LayoutOrEmpty::createEmptyObject() {
    static const ovos::OvoId name = makeInterned(layoutOptions);
    return matrix::ArrayPtr(omCreateOVOSEmpty(name));
}

ovos::OvoValue LayoutOrEmptyMC::to(ovos::OvoValue value) const {
    const auto* layout = value.as<const LayoutOrEmpty>();
    // A null value converts like a default-constructed one, so the host gets an array rather than
    // null.
    return layout ? layout->getSharedObjectCopy() : LayoutOrEmpty().getSharedObjectCopy();
}

ovos::OvoValue LayoutOrEmptyMC::from(ovos::OvoValue array) const {
    return new LayoutOrEmpty(array.as<const qaArray_tag>());
}

ovos::OvoValue LayoutOrEmptySC::to(ovos::OvoValue) const {
    raise<keys::DataTypeToString>("DataTypeToString");
}
ovos::OvoValue LayoutOrEmptySC::from(ovos::OvoValue) const {
    raise<keys::StringToDataType>("StringToDataType");
}

VY_DEFINE_DATA_TYPE(LayoutOrEmpty, new LayoutOrEmpty, .sizeInBits = 128, .valueSizeInBytes = 16);
VY_DEFINE_REGISTRATION(LayoutOrEmpty, GenericJavaConverter<LayoutOrEmptyMC>);

}  // namespace graphics::datatype
