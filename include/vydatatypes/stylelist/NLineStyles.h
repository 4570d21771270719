#pragma once

#include <string>
#include <vector>

#include "vydatatypes/core/DataType.h"
#include "vydatatypes/core/MessageKey.h"
#include "vyhost/array/Array.h"

/// The argument is the refused text.
VY_MESSAGE_KEY(NORVIX::vydatatypes, InvalidMarkerLineStyle,
               "NORVIX:vydatatypes:InvalidMarkerLineStyle", 1);
VY_MESSAGE_KEY(NORVIX::vydatatypes, InvalidInput, "NORVIX:vydatatypes:InvalidInput", 0);
VY_MESSAGE_KEY(NORVIX::vydatatypes, NotEnoughStyles, "NORVIX:vydatatypes:NotEnoughStyles", 0);

namespace graphics::datatype {

/// A text such as "--o" that names a line style, a marker or both, and no colour.
class VYDATATYPES_API LineMarkerStyle {
public:
    explicit LineMarkerStyle(std::string specification);

    /// By the text as it was given: "-o" is not "o-".
    bool operator==(const LineMarkerStyle& other) const {
        return specification_ == other.specification_;
    }

    const char* getString() const { return specification_.c_str(); }
    const std::string& getLineStyle() const { return lineStyle_; }
    const std::string& getMarkerStyle() const { return markerStyle_; }

private:
    std::string specification_;
    std::string lineStyle_;
    std::string markerStyle_;
};

/// A list of one or more line-and-marker styles; at first the solid line.
class VYDATATYPES_API NLineStyles {
public:
    NLineStyles();
    /// From one text with "|" between the styles, or from the rows of a char matrix, or from the
    /// elements of a cell or string array.
    explicit NLineStyles(const qaArray_tag* array);
    explicit NLineStyles(std::vector<std::string> specifications);

    /// A list that came from cells differs from one that did not.
    bool operator==(const NLineStyles& other) const = default;

    const std::vector<LineMarkerStyle>& getStyles() const { return styles_; }
    /// A new cell column if the list came from cells, and otherwise a new char matrix.
    qaArray_tag* getMatrixRepresentation() const;

private:
    void readCells(const qaArray_tag* cells);
    void readBarSeparated(const std::string& text);

    std::vector<LineMarkerStyle> styles_;
    bool cellForm_ = false;
};

VY_DATA_TYPE(NLineStyles, ValueDataType<NLineStyles>);
VY_CONVERSIONS(NLineStyles);

}  // namespace graphics::datatype
