/*
 * Looks up the codes of keywords and sends keyword lists out as host arrays, text or Java objects.
 * The three ways out share isShowable as their first test, so a null list or an unknown code never
 * reaches the lookups that follow.
 */
#include <algorithm>

#include "vydatatypes/core/PlainText.h"

#include "stylelist/KeywordListDefinition.h"

namespace graphics::datatype {
namespace {

// Code of the extra category; a keyword with the same code would clash with it.
constexpr int noSingleKeyword = 100;

/// A list that holds a code without keyword goes out as no value does.
bool isShowable(const KeywordListType& type, const KeywordList* list) {
    // An empty list passes, and toArray then gives a 1-by-0 cell array.
    return list && std::ranges::all_of(list->codes(), [&](int code) {
               return type.style().keywordOf(code) != nullptr;
           });
}

}  // namespace

std::string textOfCharRow(const qaArray_tag* array) {
    const bool isRow =
        array && qaIsChar(array) && qaGetNumberOfDimensions(array) == 2 && qaGetM(array) == 1;
    return isRow ? qaArrayToStdString(array) : "";
}

int KeywordListType::codeOf(const char* text) const {
    const std::optional<int> code = style().findCode(text);
    // The call has to throw, since the next line reads the optional unchecked.
    if (!code) refuseKeyword(orEmpty(text), style());
    return *code;
}

qaArray_tag* KeywordListType::toArray(const KeywordList* list) const {
    if (!isShowable(*this, list)) return qaCreateDoubleMatrix(0, 0, qaREAL);
    const auto keywordAt = [&](std::size_t i) {
        return qaCreateString(style().keywordOf(list->codes()[i]));
    };
    // One keyword goes out as a char array and not as a cell; two give a 1-by-2 cell array.
    if (list->getLength() == 1) return keywordAt(0);

    // The pointer owns the cells until release, so they are freed if an exception leaves the loop.
    matrix::ArrayPtr cells(qaCreateCellMatrix(1, list->getLength()));
    for (std::size_t i = 0; i < list->getLength(); ++i) qaSetCell(cells.get(), i, keywordAt(i));
    return cells.release();
}

// Null means that the list cannot be shown, while "" means that it holds no keyword or several.
char* KeywordListType::toText(const KeywordList* list) const {
    if (!isShowable(*this, list)) return nullptr;
    return utStrdup(list->getLength() == 1 ? style().keywordOf(list->codes()[0]) : "");
}

jobject keywordListToJava(JNIEnv* env, const KeywordListType& type, const KeywordList* list) {
    if (!isShowable(type, list)) return nullptr;
    std::vector<Category> categories =
        categoriesOf(type.style().table(), type.labelPrefix,
                     [](ovos::OvoValue code) { return static_cast<int>(code.asInteger()); });
    categories.push_back({.code = noSingleKeyword, .hidden = true});
    const int selected = list->getLength() == 1 ? list->codes()[0] : noSingleKeyword;
    return newCategoricalVariable(env, selected, categories).release();
}

}  // namespace graphics::datatype
