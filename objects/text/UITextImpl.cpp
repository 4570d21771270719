/*
 * Builds three text types on TextString: UINumericOrString rewrites numbers and texts through
 * convertToTextArray, while UIStrings and UIChar turn a numeric array away with an error of their
 * own. That refusal has to come before the base constructor, which would otherwise make text of
 * the numbers. The delimiter methods later cut the stored texts into pieces and swap in a new
 * value, keeping the storage form. The array conversions at the end catch null themselves and
 * leave the remaining work to the constructors.
 */
#include "vydatatypes/text/UIText.h"

#include <iterator>

#include "vyhost/array/Errors.h"
#include "vyhost/array/Text.h"

#include "array/ParsedStrings.h"
#include "array/Refusal.h"
#include "frame/TypeDefinition.h"
#include "java/GenericJavaConverter.h"
#include "java/ValueTester.h"
#include "text/TextListJavaConverter.h"
#include "text/TextNormaliser.h"

namespace graphics::datatype {
namespace {

namespace ui = NORVIX::graphics::datatype;

// A list of one text gives a char matrix of one row, whatever characters the text holds;
// delimiters in it are not acted on.
matrix::ArrayPtr oneRow(const std::u16string& text) {
    return matrix::ArrayPtr(createCharMatrixFromStrings({text}));
}

}  // namespace

UINumericOrString::UINumericOrString() = default;
UINumericOrString::UINumericOrString(const char* text) : TextString(text) {}
// Line feeds stay in the texts at this stage and are split only when applyLineFeedDelimiter is
// called. A null input raises ArrayClass, because the check inside convertToTextArray refuses it.
UINumericOrString::UINumericOrString(const qaArray_tag* input)
    : TextString(convertToTextArray(input, false).get()) {}
UINumericOrString::UINumericOrString(const UINumericOrString& other) = default;

UINumericOrString& UINumericOrString::operator=(const UINumericOrString& other) {
    UINumericOrString replacement(other);
    swap(replacement);
    return *this;
}

UINumericOrString::~UINumericOrString() = default;

bool UINumericOrString::operator==(const UINumericOrString& other) const {
    // The storage form counts here: the char row "a" and a cell that holds just "a" have equal
    // texts but are not equal values.
    return isCharArray() == other.isCharArray() && getUString() == other.getUString();
}

bool UINumericOrString::isCharArray() const { return getPtr() && qaIsChar(getPtr()); }

bool UINumericOrString::isValid(const qaArray_tag* array, boost::exception_ptr& error) {
    return TextArrayCheck::accepts(array, error);
}

// Tells two failures apart: an array that is no valid input keeps the error that the check has
// set, while a valid one with numbers gets the caller's refusal. Null is accepted without a check.
bool UINumericOrString::refuseNumbers(const qaArray_tag* array, boost::exception_ptr& error,
                                      boost::exception_ptr (*refusal)()) {
    if (!array) return true;
    TextArrayCheck check(array);
    check.check(error);
    if (!check.isValid()) return false;
    // Being empty does not exempt an array: an empty numeric one still counts as numeric and is
    // refused.
    if (!check.hasArrayFlag80() && !check.hasFlaggedCellElement()) return true;
    // The refusal comes as a function, so its exception is made only when it is needed.
    error = refusal();
    return false;
}

// Returns its argument so that it can stand in a constructor's initialiser, before the base
// converts. It looks only at an input that is itself a numeric array; a cell or a text goes on to
// the base unexamined.
const qaArray_tag* UINumericOrString::refuseNumericArrayFirst(const qaArray_tag* input,
                                                              boost::exception_ptr (*refusal)()) {
    boost::exception_ptr error;
    if (input && qaIsNumericArrayType(input) && !refuseNumbers(input, error, refusal))
        qaReThrowException(error);
    return input;
}

void UINumericOrString::requireValid(const qaArray_tag* input) {
    boost::exception_ptr error;
    if (!isValid(input, error)) qaReThrowException(error);
}

// The new array passes through the array constructor, so it is checked and normalised like any
// input before the swap. The caller still owns what it passed.
void UINumericOrString::replaceWith(const qaArray_tag* texts) {
    UINumericOrString replacement(texts);
    swap(replacement);
}

// A char array stays one, with a row for each piece, and a cell stays a cell column. Cut at "|",
// the row "a|b" becomes the rows "a" and "b", and a cell of "a|b" and "c" becomes one of "a", "b"
// and "c".
void UINumericOrString::splitAt(std::u16string_view delimiters) {
    if (!getPtr()) return;
    if (isCharArray()) {
        // The pieces are complete before the swap, so the array they are read from outlives the
        // reading.
        replaceWith(
            matrix::ArrayPtr(createCharMatrixFromStrings(splitCharRows(getPtr(), delimiters)))
                .get());
        return;
    }
    // At least one piece an element.
    std::vector<std::u16string> pieces;
    pieces.reserve(qaGetNumberOfElements(getPtr()));
    for (std::size_t i = 0; i < qaGetNumberOfElements(getPtr()); ++i) {
        std::vector<std::u16string> more = splitCharRows(qaGetCell(getPtr(), i), delimiters);
        // A null or 0-by-0 element has no pieces. One empty text takes its place, so that the
        // element does not vanish from the column.
        if (more.empty()) more.emplace_back();
        pieces.insert(pieces.end(), std::make_move_iterator(more.begin()),
                      std::make_move_iterator(more.end()));
    }
    // The pieces of all elements are in one flat list by now, in the order of the elements.
    replaceWith(matrix::ArrayPtr(createCellColumnFromStrings(pieces)).get());
}

void UINumericOrString::applyLineFeedDelimiter() { splitAt(u"\n"); }

/// A cell is split element by element, as at line feeds, and never read as the characters of one
/// array.
void UINumericOrString::applyPipeDelimiter() { splitAt(u"|"); }

UIStrings::UIStrings(std::u16string text) : UINumericOrString(oneRow(text).get()) {}
UIStrings::UIStrings(const qaArray_tag* input)
    : UINumericOrString(
          refuseNumericArrayFirst(input, refusal<ui::UIStringsDataType::NoNumericValue>)) {
    requireValid(input);
}
UIStrings::~UIStrings() = default;

bool UIStrings::isValid(const qaArray_tag* array, boost::exception_ptr& error) {
    return refuseNumbers(array, error, refusal<ui::UIStringsDataType::NoNumericValue>);
}

// The length is not tested here, so a text of several characters is stored whole.
UIChar::UIChar(const std::u16string& text) : UINumericOrString(oneRow(text).get()) {}
UIChar::UIChar(const qaArray_tag* input)
    : UINumericOrString(refuseNumericArrayFirst(input, refusal<ui::UICharDataType::mustBeChar>)) {
    requireValid(input);
}
UIChar::~UIChar() = default;

bool UIChar::isValid(const qaArray_tag* array, boost::exception_ptr& error) {
    return refuseNumbers(array, error, refusal<ui::UICharDataType::mustBeChar>);
}

ovos::OvoValue UINumericOrStringMC::to(ovos::OvoValue value) const {
    // All three types are read as their TextString base, since the stored forms are the same.
    return textArrayOf(value.as<const TextString>());
}
ovos::OvoValue UINumericOrStringMC::from(ovos::OvoValue array) const {
    // Null has to be caught here, because the array constructor raises for it.
    return array.isNull() ? new UINumericOrString
                          : new UINumericOrString(array.as<const qaArray_tag>());
}
/// None of these types has a text form.
ovos::OvoValue UINumericOrStringSC::to(ovos::OvoValue) const { return nullptr; }
ovos::OvoValue UINumericOrStringSC::from(ovos::OvoValue text) const {
    return fromParsedStrings<UINumericOrString>(text.as<const char>());
}

ovos::OvoValue UIStringsMC::to(ovos::OvoValue value) const {
    return textArrayOf(value.as<const TextString>());
}
ovos::OvoValue UIStringsMC::from(ovos::OvoValue array) const {
    return array.isNull() ? new UIStrings : new UIStrings(array.as<const qaArray_tag>());
}
ovos::OvoValue UIStringsSC::to(ovos::OvoValue) const { return nullptr; }
ovos::OvoValue UIStringsSC::from(ovos::OvoValue text) const {
    return fromParsedStrings<UIStrings>(text.as<const char>());
}

ovos::OvoValue UICharMC::to(ovos::OvoValue value) const {
    return textArrayOf(value.as<const TextString>());
}
/// Unlike the text conversion, it takes exactly one character.
ovos::OvoValue UICharMC::from(ovos::OvoValue value) const {
    const auto* array = value.as<const qaArray_tag>();
    if (!array) return new UIChar;
    // Counted before the value is built: "ab" has size 2 and raises mustBeChar, and so does a text
    // of size 0. Null has already returned the default value above.
    if (matrix::get_ustring(array).size() != 1) throwError<ui::UICharDataType::mustBeChar>();
    return new UIChar(array);
}
ovos::OvoValue UICharSC::to(ovos::OvoValue) const { return nullptr; }
ovos::OvoValue UICharSC::from(ovos::OvoValue text) const {
    return fromParsedStrings<UIChar>(text.as<const char>());
}

using UINumericOrStringJavaConverter = TextListJavaConverter<UINumericOrStringMC>;
using UIStringsJavaConverter = TextListJavaConverter<UIStringsMC>;

VY_DEFINE_DATA_TYPE(UINumericOrString, new UINumericOrString, .sizeInBits = 128,
                    .valueSizeInBytes = 16);
VY_DEFINE_REGISTRATION(UINumericOrString, UINumericOrStringJavaConverter);
VY_JAVA_TESTER(UINumericOrString, new UINumericOrString, UINumericOrStringJavaConverter);

VY_DEFINE_DATA_TYPE(UIStrings, new UIStrings, .sizeInBits = 128, .valueSizeInBytes = 16);
VY_DEFINE_REGISTRATION(UIStrings, UIStringsJavaConverter);

VY_DEFINE_DATA_TYPE(UIChar, new UIChar, .sizeInBits = 128, .valueSizeInBytes = 16);
VY_DEFINE_REGISTRATION(UIChar, GenericJavaConverter<UICharMC>);

}  // namespace graphics::datatype
