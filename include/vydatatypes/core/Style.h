#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vydatatypes/core/EnumerationType.h"
#include "vydatatypes/core/KeywordRows.h"

namespace graphics::datatype {

/// The keywords that a styled type accepts besides its payload. Codes travel in the handle;
/// names are matched as `VYEnumerationType` says.
class VYDATATYPES_API StyleBase {
public:
    int getEnumLength() const { return table_->getEnumLength(); }
    const char* getEnumString(ovos::OvoValue code) const { return table_->getEnumString(code); }
    const std::vector<std::string>& getEnumStrings() const { return table_->getEnumStrings(); }
    /// An unknown name gives the same handle as the code 0; `findCode` tells them apart.
    ovos::OvoValue getEnumValue(const char* name) const { return table_->getEnumValue(name); }
    ovos::EnumerationStatus getEnumVisibility(const char* name) const {
        return table_->getEnumVisibility(name);
    }
    ovos::Enumeration<ovos::OvoValue> getVisibleValues() const {
        return table_->getPossibleValues();
    }
    bool isEnumNameAmbiguous(const char* name) const { return table_->isEnumNameAmbiguous(name); }
    bool isValidEnumName(const char* name) const { return table_->isValidEnumName(name); }

    std::optional<int> findCode(const char* name) const;
    /// Null when the code has no keyword.
    const char* keywordOf(int code) const {
        return getEnumString(ovos::OvoValue::fromInteger(code));
    }
    const VYEnumerationType& table() const { return *table_; }

protected:
    explicit StyleBase(std::initializer_list<KeywordRow> rows);

private:
    std::unique_ptr<VYEnumerationType> table_;
};

}  // namespace graphics::datatype

/// Declares a style class, of which every engine has one instance, from its rows
/// (core/KeywordRows.h). `VY_DEFINE_STYLE` goes with it.
#define VY_STYLE(Style, ...)                                                  \
    class VYDATATYPES_API Style : public StyleBase {                          \
    public:                                                                   \
        enum value : int { VY_FOR_EACH_ROW(VY_ROW_ENUMERATOR, __VA_ARGS__) }; \
        static Style& getInstance();                                          \
                                                                              \
    protected:                                                                \
        Style() : StyleBase({VY_FOR_EACH_ROW(VY_ROW_DATA, __VA_ARGS__)}) {}   \
    }
