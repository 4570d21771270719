/*
 * Holds texts in one of two array forms, a char array of at most two dimensions or a column cell
 * of such arrays, and reads either as a list of strings. An incoming array is checked before the
 * base class takes it, and the readers build on the forms that the check lets through. Assignment
 * and the two storage conversions build a complete replacement and then swap it in, so an
 * exception while building leaves the old value as it was.
 */
#include "vydatatypes/text/TextString.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "vyhost/array/Errors.h"
#include "vyhost/array/Text.h"

#include "array/NestedWalk.h"
#include "array/Refusal.h"
#include "frame/TypeDefinition.h"
#include "java/GenericJavaConverter.h"

namespace graphics::datatype {
namespace {

namespace keys = NORVIX::vy::datatypes::TextStringDataType;

bool isEmptyOr2D(const qaArray_tag* array) {
    return qaIsEmpty(array) || qaGetNumberOfDimensions(array) == 2;
}

bool isTextStringCellElement(const qaArray_tag* element) {
    return qaIsChar(element) && isEmptyOr2D(element);
}

bool refuse(Refusal refusal, boost::exception_ptr& error) {
    error = refusal();
    return false;
}

bool isValidTextStringCell(const qaArray_tag* cells, boost::exception_ptr& error) {
    if (!cells || !qaIsCell(cells)) return refuse(refusal<keys::ArrayClass>, error);
    if (qaIsEmpty(cells)) return true;
    for (std::size_t i = 0; i < qaGetNumberOfElements(cells); ++i) {
        const qaArray_tag* element = qaGetCell(cells, i);
        // A null element passes, and is later read as an empty text. An empty element that is not
        // char is refused, because the class is tested whatever the size.
        if (element && !isTextStringCellElement(element))
            return refuse(refusal<keys::InvalidCellArray>, error);
    }
    return true;
}

// Cuts spaces and tabs from the end only: "ab \t" becomes "ab". A text of nothing but blanks finds
// no last character and is erased from 0.
void trimBlanks(std::u16string& text) {
    const std::size_t end = text.find_last_not_of(u" \t");
    text.erase(end == text.npos ? 0 : end + 1);
}

// Returns its argument so that the check can stand inside the base initialiser, ahead of the copy.
// Null passes through unchecked.
const qaArray_tag* checkedTextArray(const qaArray_tag* array) {
    boost::exception_ptr error;
    if (array && !isValidTextStringArray(array, error)) qaReThrowException(error);
    return array;
}

}  // namespace

bool isValidTextStringArray(const qaArray_tag* array, boost::exception_ptr& error) {
    if (array && qaIsChar(array))
        return isEmptyOr2D(array) || refuse(refusal<keys::IncorrectShape>, error);
    if (array && qaIsCell(array)) {
        // Only a cell with elements must be a column: 3-by-1 passes and 1-by-3 raises
        // IncorrectShape, while an empty cell may have any shape.
        const bool column = qaGetNumberOfDimensions(array) == 2 && qaGetN(array) == 1;
        if (qaIsEmpty(array) || column) return isValidTextStringCell(array, error);
        return refuse(refusal<keys::IncorrectShape>, error);
    }
    return refuse(refusal<keys::ArrayClass>, error);
}

qaArray_tag* createCellColumnFromStrings(const std::vector<std::u16string>& texts) {
    // No texts give a 0-by-0 cell rather than a 0-by-1 one.
    matrix::ArrayPtr cells(
        qaCreateCellMatrix(texts.empty() ? 0 : texts.size(), texts.empty() ? 0 : 1));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        qaArray_tag* row =
            texts[i].empty() ? qaCreateString("") : matrix::create(texts[i]).release();
        qaSetCell(cells.get(), i, row);
    }
    return cells.release();
}

qaArray_tag* createCharMatrixFromStrings(const std::vector<std::u16string>& texts) {
    return texts.empty() ? qaCreateString("") : matrix::createCharMatrix(texts).release();
}

TextString::TextString() : ArrayBase(matrix::ArrayPtr(qaCreateString("")).get()) {}

// Null and "" both give the empty char array, which TextStringSC::from relies on when it passes
// its pointer on untested.
TextString::TextString(const char* text)
    : ArrayBase(matrix::ArrayPtr(qaCreateString(text && *text ? text : "")).get()) {}

/// Checked before it is copied, which would expand a sparse array.
TextString::TextString(const qaArray_tag* array) : ArrayBase(checkedTextArray(array)) {}

TextString::TextString(const TextString& other) = default;

TextString& TextString::operator=(const TextString& other) {
    // The copy is finished before anything changes, so assigning a value to itself also works.
    TextString replacement(other);
    swap(replacement);
    return *this;
}

TextString::~TextString() = default;

bool TextString::operator==(const TextString& other) const {
    // Compares the texts read and does not ask for the same storage form, unlike the comparison of
    // UINumericOrString.
    return getUTF16String() == other.getUTF16String();
}

bool TextString::isValid(const qaArray_tag* array, boost::exception_ptr& error) {
    return !array || isValidTextStringArray(array, error);
}

std::vector<gui_objects::UTF16String> TextString::getUTF16String() const {
    if (isEmpty()) return {};
    return gui_objects::createUTF16StringsFromArray(getPtr());
}

std::vector<std::u16string> TextString::getUString() const {
    const qaArray_tag* array = getPtr();
    if (!array) return {};
    if (qaIsEmpty(array)) {
        // Height decides what an empty array means: none for height 0, and three empty texts for a
        // 3-by-0 char array. An empty cell that has rows goes on to the walk.
        if (qaGetM(array) == 0) return {};
        if (qaIsChar(array)) return std::vector<std::u16string>(qaGetM(array));
    }
    return createUStringVectorFromArray(array);
}

std::vector<std::u16string> TextString::createUStringVectorFromArray(
    const qaArray_tag* array) const {
    // A char array is its rows as they are read; only a cell is walked.
    if (array && !qaIsEmpty(array) && qaIsChar(array)) return matrix::get_ustring_array(array);
    std::vector<std::u16string> texts;
    // One text a row where the cell is the column of char rows that the types store; an empty
    // cell, of any height, holds nothing to reserve for.
    if (array && qaIsCell(array) && !qaIsEmpty(array)) texts.reserve(qaGetM(array));
    // The rows of a cell's char arrays, and of the cells in it, in order. The rows of an array go
    // in with one insert, which grows the vector geometrically.
    const auto gather = [&](const qaArray_tag* element) {
        // A null or empty element, an empty cell included, still gives one empty text, which keeps
        // the texts in step with the rows. A non-empty element that is neither char nor cell adds
        // nothing.
        if (!element || qaIsEmpty(element)) {
            texts.emplace_back();
        } else if (qaIsChar(element)) {
            std::vector<std::u16string> rows = matrix::get_ustring_array(element);
            texts.insert(texts.end(), std::make_move_iterator(rows.begin()),
                         std::make_move_iterator(rows.end()));
        }
        // An empty cell is not entered, as it has already given its text above.
        return element && !qaIsEmpty(element) && qaIsCell(element) ? Step::descend : Step::pass;
    };
    // Of a cell that is not a column, the elements of its first column.
    const auto firstColumn = [](const qaArray_tag* cells,
                                std::size_t row) -> std::optional<const qaArray_tag*> {
        // The empty optional marks the end, which keeps it distinct from an element that is itself
        // null. Elements are numbered down the columns, so a 2-by-3 cell is read at 0 and 1 only.
        if (row >= qaGetM(cells)) return std::nullopt;
        return qaGetCell(cells, row);
    };
    walkNested(array, gather, firstColumn);
    return texts;
}

void TextString::convertStorageFromCharToCell() {
    if (!getPtr() || !qaIsChar(getPtr())) return;
    std::vector<std::u16string> texts = getUString();
    // Rows of a char matrix are padded to one width, and the padding must not end up in the cells.
    // Blanks that belonged to the end of a text cannot be told from padding and go too.
    std::ranges::for_each(texts, trimBlanks);
    TextString replacement(matrix::ArrayPtr(createCellColumnFromStrings(texts)).get());
    swap(replacement);
}

void TextString::convertStorageFromCellToChar() {
    if (!getPtr() || !qaIsCell(getPtr())) return;
    // Flattens as it reads: a cell element of two rows becomes two rows of the matrix.
    TextString replacement(matrix::ArrayPtr(createCharMatrixFromStrings(getUString())).get());
    swap(replacement);
}

qaArray_tag* textArrayOf(const TextString* value) {
    // A null value and a value without an array both give the empty char array; otherwise the
    // caller owns the released copy.
    return value && value->getPtr() ? value->getSharedDataCopy().release() : qaCreateString("");
}

ovos::OvoValue TextStringMC::to(ovos::OvoValue value) const {
    return textArrayOf(value.as<const TextString>());
}

ovos::OvoValue TextStringMC::from(ovos::OvoValue array) const {
    // A null array makes a default value that holds the empty text, not a null value.
    return array.isNull() ? new TextString : new TextString(array.as<const qaArray_tag>());
}

/// The type has no text form.
ovos::OvoValue TextStringSC::to(ovos::OvoValue) const { return nullptr; }

ovos::OvoValue TextStringSC::from(ovos::OvoValue text) const {
    return new TextString(text.as<const char>());
}

VY_DEFINE_DATA_TYPE(TextString, new TextString, .sizeInBits = 128, .valueSizeInBytes = 16);
VY_DEFINE_REGISTRATION(TextString, GenericJavaConverter<TextStringMC>);

}  // namespace graphics::datatype
