#include "vydatatypes/core/EnumerationType.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>

#include "vydatatypes/core/PlainText.h"

namespace graphics::datatype {
namespace {

using ovos::EnumerationStatus;
using ovos::OvoValue;

std::string normalizeEnumName(const char* name) {
    std::string normal = orEmpty(name);
    std::erase_if(normal, isAsciiSpace);
    return normal;
}

enum class Match { None, Prefix, Whole };

/// How a name, as the user wrote it, matches a keyword in lower case.
Match match(const char* name, const char* keyword) {
    if (std::strcmp(name, keyword) == 0) return Match::Whole;  // The usual case, and far quicker.
    for (; *name; ++name) {
        if (toAsciiLower(*name) == *keyword) {
            ++keyword;
        } else if (!isAsciiSpace(*name)) {
            return Match::None;
        }
    }
    return *keyword ? Match::Prefix : Match::Whole;
}

class VYIntEnumerationType : public VYEnumerationType {
public:
    void addElement(OvoValue value, const char* name, EnumValueWarningMessage* warning) override {
        add(value, name, EnumerationStatus::Deprecated,
            std::unique_ptr<EnumValueWarningMessage>(warning));
    }
    void addElement(OvoValue value, const char* name, EnumerationStatus status) override {
        add(value, name, status, nullptr);
    }
    void addElement(OvoValue value, const char* name) override {
        add(value, name, EnumerationStatus::Visible, nullptr);
    }

    int getEnumLength() const override { return static_cast<int>(rows_.size()); }
    const std::vector<std::string>& getEnumStrings() const override { return names_; }

    const char* getEnumString(OvoValue value) const override {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (isSameValue(rows_[i].value, value)) return names_[i].c_str();
        }
        return nullptr;
    }

    OvoValue getEnumValue(const char* name) const override { return getEnumValue(name, false); }

    OvoValue getEnumValue(const char* name, bool warn) const final {
        const Row* row = findEnumName(name);
        if (!row) return nullptr;
        if (warn && row->warning) row->warning->throwWarning();
        return row->value;
    }

    std::optional<OvoValue> findEnumValue(const char* name) const override {
        const Row* row = findEnumName(name);
        return row ? std::optional(row->value) : std::nullopt;
    }

    bool isValidEnumName(const char* name) const override { return findEnumName(name); }
    /// Also true of a name that matches no keyword at all.
    bool isEnumNameAmbiguous(const char* name) const override { return !findEnumName(name); }

    EnumerationStatus getEnumVisibility(const char* name) const override {
        const Row* row = findEnumName(name);
        return row ? row->status : EnumerationStatus::NotFound;
    }

    ovos::Enumeration<OvoValue> getPossibleValues() const override {
        std::vector<OvoValue> visible;
        for (const Row& row : rows_) {
            if (row.status == EnumerationStatus::Visible) visible.push_back(row.value);
        }
        return ovos::Enumeration<OvoValue>(std::move(visible));
    }

protected:
    struct Row {
        std::string lowerCase;
        OvoValue value;
        EnumerationStatus status;
        std::unique_ptr<EnumValueWarningMessage> warning;
    };

    const std::vector<Row>& rows() const { return rows_; }

    virtual bool isSameValue(OvoValue stored, OvoValue given) const {
        return static_cast<std::int32_t>(stored.asInteger()) ==
               static_cast<std::int32_t>(given.asInteger());
    }
    virtual void release(OvoValue) const {}

private:
    void add(OvoValue value, const char* name, EnumerationStatus status,
             std::unique_ptr<EnumValueWarningMessage> warning) {
        try {
            names_.push_back(normalizeEnumName(name));
            rows_.push_back({toAsciiLower(names_.back()), value, status, std::move(warning)});
        } catch (...) {
            names_.resize(rows_.size());
            release(value);
            throw;
        }
        if (const auto initial = static_cast<unsigned char>(rows_.back().lowerCase[0])) {
            auto& first = firstRowWithInitial_[initial];
            if (!first) first = static_cast<std::uint8_t>(std::min<std::size_t>(rows_.size(), 255));
        }
    }

    /// Allocates nothing, and passes over most rows on their first letter.
    const Row* findEnumName(const char* name) const {
        name = orEmpty(name);
        while (isAsciiSpace(*name)) ++name;
        const char initial = toAsciiLower(*name);

        const Row* begun = nullptr;
        bool ambiguous = false;
        const std::size_t first = firstRowWithInitial_[static_cast<unsigned char>(initial)];
        for (const Row& row : std::span(rows_).subspan(first ? first - 1 : 0)) {
            if (initial && row.lowerCase[0] != initial) continue;
            const Match found = match(name, row.lowerCase.c_str());
            if (found == Match::Whole) return &row;
            if (found == Match::Prefix) ambiguous = std::exchange(begun, &row) != nullptr;
        }
        return ambiguous ? nullptr : begun;
    }

    std::vector<Row> rows_;
    std::vector<std::string> names_;
    /// Counted from 1, and 0 for none. It only says where a search may start, so 255 serves for
    /// more.
    std::array<std::uint8_t, 256> firstRowWithInitial_{};
};

class VYObjectEnumerationType final : public VYIntEnumerationType {
public:
    explicit VYObjectEnumerationType(std::unique_ptr<ovos::OvoDataType>&& valueType)
        : valueType_(std::move(valueType)) {}

    ~VYObjectEnumerationType() override {
        for (const Row& row : rows()) release(row.value);
    }

private:
    bool isSameValue(OvoValue stored, OvoValue given) const override {
        return valueType_->isEqual(stored, given);
    }
    void release(OvoValue value) const override { valueType_->destroy(value); }

    std::unique_ptr<ovos::OvoDataType> valueType_;
};

}  // namespace

void EnumValueWarningMessage::throwWarning() const {}
EnumValueWarningMessage::~EnumValueWarningMessage() = default;

VYEnumerationType* VYEnumerationType::createIntegerEnumeration() {
    return new VYIntEnumerationType;
}

VYEnumerationType* VYEnumerationType::createObjectTypeEnumeration(ovos::OvoDataType* valueType) {
    std::unique_ptr<ovos::OvoDataType> owned(valueType);
    return new VYObjectEnumerationType(std::move(owned));
}

VYEnumerationType::~VYEnumerationType() = default;

void VYEnumerationType::setGrandfatheredWarningFlag(const char*) {}
const char* VYEnumerationType::getEnumGrandfatheredMessage(const char*) const { return nullptr; }

std::optional<OvoValue> VYEnumerationType::findEnumValue(const char* name) const {
    return isValidEnumName(name) ? std::optional(getEnumValue(name)) : std::nullopt;
}

}  // namespace graphics::datatype
