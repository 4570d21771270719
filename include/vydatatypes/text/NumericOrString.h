#pragma once

#include "vydatatypes/text/TextArrayCheck.h"
#include "vydatatypes/text/TextString.h"
#include "vyhost/objects/Object.h"

VY_MESSAGE_KEY(NORVIX::graphics::datatype::NumericOrStringDataType, isEqual,
               "NORVIX:graphics:datatype:NumericOrStringDataType:isEqual", 0);
/// The argument is the name of the property, without its "_I".
VY_MESSAGE_KEY(component_NORVIX::catalog_vy, key_ChildPropNotFound, "NORVIX:vy:ChildPropNotFound",
               1);

namespace graphics::datatype {

/// Numbers or texts in any of the host's forms, kept as text. Text with line feeds is split into
/// one text for each line. It remembers whether it is to be read back as a char array.
class VYDATATYPES_API NumericOrString : public TextString {
public:
    NumericOrString();
    /// Never split.
    explicit NumericOrString(const char* text);
    explicit NumericOrString(const qaArray_tag* array);
    NumericOrString(const NumericOrString& other);
    NumericOrString& operator=(const NumericOrString& other);
    ~NumericOrString() override;

    /// A char array never equals a cell array.
    bool operator==(const NumericOrString& other) const;

    bool isCharArray() const;
    bool getOriginalCharArrayState() const { return originalCharArray_; }
    void setOriginalCharArrayState(bool charArray) { originalCharArray_ = charArray; }

protected:
    bool isValid(const qaArray_tag* array, boost::exception_ptr& error) override;

private:
    bool originalCharArray_ = true;
};

/// Sets the property "String_I" of the object to the value; raises ChildPropNotFound when it has
/// none.
VYDATATYPES_API void filter_NumericOrStringToTextPrimitive(ovos::OvoInterface* object,
                                                           const NumericOrString& value);

VY_DATA_TYPE(
    NumericOrString,
    TextDataType<NumericOrString, NORVIX::graphics::datatype::NumericOrStringDataType::isEqual>);
VY_CONVERSIONS(NumericOrString);

}  // namespace graphics::datatype
