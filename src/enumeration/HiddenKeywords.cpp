/*
 * Lists the keywords that a type accepts but does not show, in table order. It recognizes keyword
 * types and styled types by dynamic cast; other types give an empty list.
 */
#include "vydatatypes/core/HiddenKeywords.h"

#include <algorithm>
#include <optional>

#include "vydatatypes/core/StyledValue.h"
#include "vydatatypes/core/TypedEnumStringType.h"

namespace graphics::datatype {
namespace {

std::vector<std::string> hiddenRows(const VYEnumerationType& table, std::optional<int> payload) {
    std::vector<std::string> hidden;
    for (const std::string& keyword : table.getEnumStrings()) {
        const char* name = keyword.c_str();
        if (table.getEnumVisibility(name) == ovos::EnumerationStatus::Visible) continue;
        // For a styled type, keywords that stand for the payload code are left out of the list.
        if (payload && table.getEnumValue(name) == ovos::OvoValue::fromInteger(*payload)) continue;
        // A keyword entered more than once in the table is listed only once.
        if (std::find(hidden.begin(), hidden.end(), keyword) == hidden.end())
            hidden.push_back(keyword);
    }
    return hidden;
}

}  // namespace

std::vector<std::string> getHiddenKeywords(const ovos::OvoDataType& type) {
    if (const auto* keywords = dynamic_cast<const VYTypedEnumStringType*>(&type))
        return hiddenRows(keywords->table(), std::nullopt);
    if (const auto* styled = dynamic_cast<const StyledKeywords*>(&type))
        return hiddenRows(styled->keywordStyle().table(), styled->payloadCode());
    return {};
}

}  // namespace graphics::datatype
