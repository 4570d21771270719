/*
 * Holds a list of line and marker styles and converts it from and to host arrays and Java objects.
 * Whatever the source, each entry is built by LineMarkerStyle, which parses its specification and
 * throws if it does not fit. The constructors choose the reading by the kind of input, and
 * cellForm_ records whether the list came as cells or strings, which later decides the form that
 * getMatrixRepresentation gives.
 */
#include "vydatatypes/stylelist/NLineStyles.h"

#include <boost/algorithm/string/split.hpp>

#include "vydatatypes/core/TextArrays.h"
#include "vyhost/array/Strings.h"
#include "vyhost/array/Text.h"
#include "vyhost/foundation/Unicode.h"
#include "vyhost/gui/TextParsers.h"

#include "array/ParsedStrings.h"
#include "frame/TypeDefinition.h"
#include "java/JavaConverterUtils.h"
#include "java/JavaInput.h"
#include "java/JavaOutput.h"
#include "java/ValueTester.h"

namespace graphics::datatype {
namespace {

namespace keys = NORVIX::vydatatypes;
namespace parsers = gui_objects::convert_from_string_utils;

// Lines and markers go out as two separate arrays but come back as joined specifications, which
// are parsed again on the way in.
class NLineStylesJavaConverter : public AbstractJavaConverter {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override {
        if (value.isNull()) return nullptr;
        // Both vectors grow together, so equal positions belong to the same style.
        std::vector<std::string> lines, markers;
        for (const LineMarkerStyle& style : value.as<const NLineStyles>()->getStyles()) {
            lines.push_back(style.getLineStyle());
            markers.push_back(style.getMarkerStyle());
        }
        JavaOutput java(getEnv());
        return java
            .callStatic(
                javaClass, "newInstance",
                "([Ljava/lang/String;[Ljava/lang/String;)Lcom/quorvane/vy/types/VYLineStyles;",
                {java.newStrings(lines), java.newStrings(markers)})
            .release();
    }

    ovos::OvoValue from(ovos::OvoValue object) const override {
        requireJavaObject(javaObjectOf(object), "NLineStyles");
        const JavaInput input(getEnv(), javaObjectOf(object), javaClass);
        const LocalRef<> array = input.callObject("getConcatenatedStyles", "()[Ljava/lang/String;");
        if (!array) input.failed("getConcatenatedStyles");

        std::vector<std::u16string> texts;
        getStringsFromJavaStringArray(getEnv(), array.get(), texts);
        std::vector<std::string> specifications;
        for (const std::u16string& text : texts)
            specifications.push_back(rq::i18n::to_string(text));
        // The constructor that takes specifications refuses an empty list, so an empty Java array
        // gives the default list instead.
        return specifications.empty() ? new NLineStyles
                                      : new NLineStyles(std::move(specifications));
    }

    const char* getJavaTypeName() const override { return javaClass.dotted; }

private:
    static constexpr JavaClass javaClass{"com.quorvane.vy.types.VYLineStyles"};
};

/// One style a row of a char array, trailing blanks included, up to the row's first NUL; of more
/// than two dimensions, the transpose's error. Each column of the transpose, a run of its data, is
/// a row of the array.
void appendRows(const qaArray_tag* chars, std::vector<LineMarkerStyle>& styles) {
    // Host arrays store their data column by column, so rows are not contiguous until transposed.
    // Rows "-- " and ":o " become a 3-by-2 array with the data "-- :o ", width 3, and the rows
    // start at 0 and 3.
    const matrix::ArrayPtr transposed(qaTranspose(chars));
    const std::size_t width = qaGetM(transposed.get());
    const std::u16string_view all(static_cast<const char16_t*>(qaGetData(transposed.get())),
                                  width * qaGetN(transposed.get()));
    for (std::size_t start = 0; start < all.size(); start += width) {
        const std::u16string_view row = all.substr(start, width);
        // Without a NUL, find gives npos and the whole row is taken.
        styles.emplace_back(rq::i18n::to_string(row.substr(0, row.find(u'\0'))));
    }
}

}  // namespace

// A specification may name a line, a marker or both, but no colour.
LineMarkerStyle::LineMarkerStyle(std::string specification)
    : specification_(std::move(specification)) {
    std::string colour;
    // Parses the member and not the parameter, which has been moved from by now.
    const bool read =
        parsers::stringToColorMarkerLineStyle(getString(), colour, lineStyle_, markerStyle_);
    // A colour is refused even where the parser accepts it, and so is text that yields neither
    // line nor marker, such as an empty one.
    if (!read || !colour.empty() || (lineStyle_.empty() && markerStyle_.empty())) {
        throwError(keys::InvalidMarkerLineStyle(getString()));
    }
}

// The default is one style and not an empty list, which the other constructors refuse.
NLineStyles::NLineStyles() : styles_{LineMarkerStyle("-")} {}

NLineStyles::NLineStyles(std::vector<std::string> specifications) {
    if (specifications.empty()) throwError<keys::NotEnoughStyles>();
    for (std::string& specification : specifications)
        styles_.emplace_back(std::move(specification));
}

// The order of the tests matters. Scalar text is taken first and split at bars, so a bar inside a
// cell element or a row of a char matrix is no separator and reaches the parser as it stands.
NLineStyles::NLineStyles(const qaArray_tag* array) {
    if (!array) throwError<keys::InvalidInput>();

    if (const auto text = scalarTextOf(array)) {
        readBarSeparated(*text);
    } else if (Quorvane::String::isString(array)) {
        // The temporary array lives until the end of this statement, long enough for readCells.
        readCells(utils::zqStringToQaArray(array).get());
    } else if (qaIsCell(array)) {
        readCells(array);
    } else if (!qaIsChar(array)) {
        // Class is tested before emptiness: an empty numeric array is invalid input, while an
        // empty char array counts as too few styles.
        throwError<keys::InvalidInput>();
    } else if (qaIsEmpty(array)) {
        throwError<keys::NotEnoughStyles>();
    } else {
        appendRows(array, styles_);
    }
}

void NLineStyles::readCells(const qaArray_tag* cells) {
    // Set for string arrays as well, so these also go back out as a cell array.
    cellForm_ = true;
    if (qaIsEmpty(cells)) throwError<keys::NotEnoughStyles>();
    for (std::size_t i = 0; i < qaGetNumberOfElements(cells); ++i) {
        const qaArray_tag* element = qaGetCell(cells, i);
        if (!element || !qaIsChar(element)) throwError<keys::InvalidInput>();
        styles_.emplace_back(qaArrayToStdString(element));
    }
}

void NLineStyles::readBarSeparated(const std::string& text) {
    std::vector<std::string> pieces;
    // Splitting an empty text would give one empty piece and the error for a bad specification;
    // without pieces the error is the one for too few styles. "-|--" gives two styles, while
    // "-||--" is refused for its empty middle piece.
    if (!text.empty()) boost::split(pieces, text, [](char character) { return character == '|'; });
    *this = NLineStyles(std::move(pieces));
}

// One style a row, either in a char matrix or in a cell column.
qaArray_tag* NLineStyles::getMatrixRepresentation() const {
    // The pointers lead into styles_, so the list has to stay unchanged while they are in use.
    std::vector<const char*> texts;
    for (const LineMarkerStyle& style : styles_) texts.push_back(style.getString());
    if (!cellForm_) return qaCreateCharMatrixFromStrings(texts.size(), texts.data());

    matrix::ArrayPtr cells(qaCreateCellMatrix(texts.size(), 1));
    for (std::size_t i = 0; i < texts.size(); ++i)
        qaSetCell(cells.get(), i, qaCreateString(texts[i]));
    return cells.release();
}

// A null list goes out as an empty 0-by-0 double array.
ovos::OvoValue NLineStylesMC::to(ovos::OvoValue value) const {
    return value.isNull() ? qaCreateDoubleMatrix(0, 0, qaREAL)
                          : value.as<const NLineStyles>()->getMatrixRepresentation();
}

// A null array is refused by the constructor and does not give the default list.
ovos::OvoValue NLineStylesMC::from(ovos::OvoValue array) const {
    return new NLineStyles(array.as<const qaArray_tag>());
}

/// The list has no text form.
ovos::OvoValue NLineStylesSC::to(ovos::OvoValue) const { return nullptr; }

ovos::OvoValue NLineStylesSC::from(ovos::OvoValue text) const {
    return fromParsedStrings<NLineStyles>(text.as<const char>());
}

VY_DEFINE_DATA_TYPE(NLineStyles, new NLineStyles, .sizeInBits = 8 * sizeof(NLineStyles),
                    .valueSizeInBytes = sizeof(NLineStyles));
VY_DEFINE_REGISTRATION(NLineStyles, NLineStylesJavaConverter);
VY_JAVA_TESTER(NLineStyles, new NLineStyles, NLineStylesJavaConverter);

}  // namespace graphics::datatype
