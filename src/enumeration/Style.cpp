/*
 * Keeps the keywords of a style in an integer table, and lists the values of a styled type that
 * its visible keywords stand for. The listed values are made on the spot, so the enumeration
 * returned has to own them.
 */
#include "vydatatypes/core/Style.h"

#include "vydatatypes/core/StyledValue.h"

namespace graphics::datatype {
namespace {

/// Lends out values that it owns.
class OwningEnumeration final : public ovos::EnumerationUtil<ovos::OvoValue> {
public:
    explicit OwningEnumeration(std::vector<ovos::OwnedValue> values) : values_(std::move(values)) {}

    bool hasMoreElements() const override { return next_ < values_.size(); }
    ovos::OvoValue nextElement() override {
        if (!hasMoreElements()) throw ovos::ENoElements();
        // The value is only lent: it is valid as long as the enumeration, and a caller who keeps
        // it must copy it.
        return values_[next_++].get();
    }

private:
    std::vector<ovos::OwnedValue> values_;
    std::size_t next_ = 0;
};

}  // namespace

StyleBase::StyleBase(std::initializer_list<KeywordRow> rows)
    : table_(VYEnumerationType::createIntegerEnumeration()) {
    for (const KeywordRow& row : rows) {
        table_->addElement(ovos::OvoValue::fromInteger(row.code), row.keyword, row.status);
    }
}

// The optional keeps a keyword whose code is 0 apart from an unknown name.
std::optional<int> StyleBase::findCode(const char* name) const {
    const std::optional<ovos::OvoValue> code = table_->findEnumValue(name);
    return code ? std::optional(static_cast<int>(code->asInteger())) : std::nullopt;
}

StyledKeywords::~StyledKeywords() = default;

ovos::Enumeration<ovos::OvoValue> enumerateKeywordValues(const ovos::OvoDataType& type,
                                                         const StyleBase& style) {
    const std::string typeName = std::string(VY_PACKAGE_NAME ".") + type.getName();
    std::vector<ovos::OwnedValue> values;
    for (auto codes = style.getVisibleValues(); codes.hasMoreElements();) {
        const char* keyword = style.getEnumString(codes.nextElement());
        ovos::OwnedValue value(&type,
                               registeredConversion("asciiString", typeName.c_str()).from(keyword));
        values.push_back(std::move(value));
    }
    return ovos::Enumeration<ovos::OvoValue>(new OwningEnumeration(std::move(values)));
}

}  // namespace graphics::datatype
