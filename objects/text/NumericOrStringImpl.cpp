/*
 * Holds text that may come from numbers or strings, stored as a char array or in another form.
 * originalCharArray_ records which of the two the input became on construction. On the way out,
 * NumericOrStringMC compares that record with the present storage and converts a copy back if they
 * differ. Equality and the conversions rest on holdsChars, which looks at the stored array itself.
 */
#include "vydatatypes/text/NumericOrString.h"

#include "vyhost/objects/Interned.h"
#include "vyhost/objects/Property.h"

#include "frame/TypeDefinition.h"
#include "java/ValueTester.h"
#include "text/TextListJavaConverter.h"
#include "text/TextNormaliser.h"

namespace graphics::datatype {
namespace {

bool holdsChars(const TextString& value) { return value.getPtr() && qaIsChar(value.getPtr()); }

}  // namespace

NumericOrString::NumericOrString() = default;

NumericOrString::NumericOrString(const char* text) : TextString(text) {}

// The base is built first, so holdsChars sees the array after conversion and not the one passed
// in.
NumericOrString::NumericOrString(const qaArray_tag* array)
    : TextString(convertToTextArray(array, true).get()), originalCharArray_(holdsChars(*this)) {}

NumericOrString::NumericOrString(const NumericOrString& other) = default;

// The copy is made before anything changes, so an exception while copying leaves this object as it
// was, and assignment to itself works. The flag is then set explicitly.
NumericOrString& NumericOrString::operator=(const NumericOrString& other) {
    NumericOrString replacement(other);
    swap(replacement);
    originalCharArray_ = other.originalCharArray_;
    return *this;
}

NumericOrString::~NumericOrString() = default;

// The same text in a char array and in a cell array is not equal.
bool NumericOrString::operator==(const NumericOrString& other) const {
    return isCharArray() == other.isCharArray() && TextString::operator==(other);
}

bool NumericOrString::isCharArray() const { return holdsChars(*this); }

bool NumericOrString::isValid(const qaArray_tag* array, boost::exception_ptr& error) {
    return TextArrayCheck::accepts(array, error);
}

void filter_NumericOrStringToTextPrimitive(ovos::OvoInterface* object,
                                           const NumericOrString& value) {
    const ovos::OvoInterfacePtr owner(object);
    // A null object and an object without the property end in the same error.
    const ovos::OvoPropInfo* property =
        object ? ovos::OvoPropInfoPtrHelper::getObject(
                     object->findProperty(ovos::internal::makeInterned("String_I")))
               : nullptr;
    if (!property) throwError(component_NORVIX::catalog_vy::key_ChildPropNotFound("String"));
    property->setValue(owner, &value);
}

// Gives the text in the form it had at first. Text read as a char array but now held in cells has
// the flag true and isCharArray false, so a copy is converted back to chars.
ovos::OvoValue NumericOrStringMC::to(ovos::OvoValue value) const {
    const auto* text = value.as<const NumericOrString>();
    // Without an array, or with storage still in its first form, there is nothing to convert.
    if (!text || !text->getPtr() || text->getOriginalCharArrayState() == text->isCharArray())
        return textArrayOf(text);
    // The value is const and the conversion changes storage, so it works on a copy.
    NumericOrString converted(*text);
    if (text->isCharArray()) {
        converted.convertStorageFromCharToCell();
    } else {
        converted.convertStorageFromCellToChar();
    }
    return converted.getSharedDataCopy().release();
}

// A null array gives the default value instead of reaching the converting constructor.
ovos::OvoValue NumericOrStringMC::from(ovos::OvoValue array) const {
    return array.isNull() ? new NumericOrString
                          : new NumericOrString(array.as<const qaArray_tag>());
}

/// The type has no text form.
ovos::OvoValue NumericOrStringSC::to(ovos::OvoValue) const { return nullptr; }

ovos::OvoValue NumericOrStringSC::from(ovos::OvoValue text) const {
    return new NumericOrString(text.as<const char>());
}

using NumericOrStringJavaConverter = TextListJavaConverter<NumericOrStringMC>;

VY_DEFINE_DATA_TYPE(NumericOrString, new NumericOrString, .sizeInBits = 192,
                    .valueSizeInBytes = 24);
VY_DEFINE_REGISTRATION(NumericOrString, NumericOrStringJavaConverter);
VY_JAVA_TESTER(NumericOrString, new NumericOrString, NumericOrStringJavaConverter);

}  // namespace graphics::datatype
