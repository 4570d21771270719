#pragma once

#include <string>
#include <string_view>

#include "vydatatypes/text/TextArrayCheck.h"
#include "vydatatypes/text/TextString.h"

// The texts of user-interface controls: numbers or texts, only texts, or characters.

VY_MESSAGE_KEY(NORVIX::graphics::datatype::UINumericOrStringDataType, isEqual,
               "NORVIX:graphics:datatype:UINumericOrStringDataType:isEqual", 0);
VY_MESSAGE_KEY(NORVIX::graphics::datatype::UIStringsDataType, NoNumericValue,
               "NORVIX:graphics:datatype:UIStringsDataType:NoNumericValue", 0);
VY_MESSAGE_KEY(NORVIX::graphics::datatype::UIStringsDataType, isEqual,
               "NORVIX:graphics:datatype:UIStringsDataType:isEqual", 0);
VY_MESSAGE_KEY(NORVIX::graphics::datatype::UICharDataType, mustBeChar,
               "NORVIX:graphics:datatype:UICharDataType:mustBeChar", 0);
VY_MESSAGE_KEY(NORVIX::graphics::datatype::UICharDataType, isEqual,
               "NORVIX:graphics:datatype:UICharDataType:isEqual", 0);

namespace graphics::datatype {

/// Numbers or texts in any of the host's forms, kept as text and never split while they are read.
class VYDATATYPES_API UINumericOrString : public TextString {
public:
    UINumericOrString();
    explicit UINumericOrString(const char* text);
    /// Null is refused.
    explicit UINumericOrString(const qaArray_tag* input);
    UINumericOrString(const UINumericOrString& other);
    UINumericOrString& operator=(const UINumericOrString& other);
    ~UINumericOrString() override;

    /// A char array never equals a cell array.
    bool operator==(const UINumericOrString& other) const;

    int getNumStrings() const { return static_cast<int>(getUString().size()); }
    bool isCharArray() const;

    /// Split the texts in place, at line feeds or at "|"; the class's own check is not run again.
    void applyLineFeedDelimiter();
    void applyPipeDelimiter();

protected:
    bool isValid(const qaArray_tag* array, boost::exception_ptr& error) override;
    /// Fails the check, with `refusal`'s error, for numbers that the input holds.
    static bool refuseNumbers(const qaArray_tag* array, boost::exception_ptr& error,
                              boost::exception_ptr (*refusal)());
    /// Raises `refuseNumbers`' refusal of a numeric array, and gives back any other input. Run
    /// before the input is made text: that fails for a numeric array only for want of memory, so
    /// the answer is the same, and a huge sparse vector is refused before a text is made for each
    /// of its elements.
    static const qaArray_tag* refuseNumericArrayFirst(const qaArray_tag* input,
                                                      boost::exception_ptr (*refusal)());
    /// Raises `isValid`'s refusal of the input.
    void requireValid(const qaArray_tag* input);

private:
    void splitAt(std::u16string_view delimiters);
    void replaceWith(const qaArray_tag* texts);
};

/// Texts only: input with numbers is refused.
class VYDATATYPES_API UIStrings : public UINumericOrString {
public:
    UIStrings() = default;
    explicit UIStrings(const char* text) : UINumericOrString(text) {}
    /// Not checked for numbers.
    explicit UIStrings(std::u16string text);
    explicit UIStrings(const qaArray_tag* input);
    UIStrings(const UIStrings& other) = default;
    UIStrings& operator=(const UIStrings& other) = default;
    ~UIStrings() override;

protected:
    bool isValid(const qaArray_tag* array, boost::exception_ptr& error) override;
};

/// Characters: input with numbers is refused, and the host-array conversion takes one character.
class VYDATATYPES_API UIChar : public UINumericOrString {
public:
    UIChar() = default;
    explicit UIChar(const char* text) : UINumericOrString(text) {}
    /// Not checked for numbers.
    explicit UIChar(const std::u16string& text);
    explicit UIChar(const qaArray_tag* input);
    UIChar(const UIChar& other) = default;
    UIChar& operator=(const UIChar& other) = default;
    ~UIChar() override;

protected:
    bool isValid(const qaArray_tag* array, boost::exception_ptr& error) override;
};

VY_DATA_TYPE(UINumericOrString,
             TextDataType<UINumericOrString,
                          NORVIX::graphics::datatype::UINumericOrStringDataType::isEqual>);
VY_CONVERSIONS(UINumericOrString);
VY_DATA_TYPE(UIStrings,
             TextDataType<UIStrings, NORVIX::graphics::datatype::UIStringsDataType::isEqual>);
VY_CONVERSIONS(UIStrings);
VY_DATA_TYPE(UIChar, TextDataType<UIChar, NORVIX::graphics::datatype::UICharDataType::isEqual>);
VY_CONVERSIONS(UIChar);

}  // namespace graphics::datatype
