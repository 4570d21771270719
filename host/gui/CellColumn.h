#pragma once

#include <string>
#include <vector>

#include "vyhost/array/Text.h"

namespace gui_objects {

/// One char row for each text; 0-by-0 without texts.
inline matrix::ArrayPtr createCellColumn(const std::vector<std::u16string>& texts) {
    matrix::ArrayPtr cell(qaCreateCellMatrix(texts.size(), texts.empty() ? 0 : 1));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        qaSetCell(cell.get(), i, matrix::create(texts[i]).release());
    }
    return cell;
}

}  // namespace gui_objects
