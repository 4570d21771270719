/*
 * Keeps the keywords of an enumeration with their values, and finds one from the other. Adding an
 * element normalizes its name, appends a row and rebuilds a hash index; lookups by name try the
 * index first and then a unique abbreviation. Lookups by value walk the rows in the order they
 * were added. One table holds plain integers, the other holds objects that it owns and compares
 * through their data type.
 */
#include "vydatatypes/core/EnumerationType.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include "vydatatypes/core/PlainText.h"

#include "frame/NameSearch.h"

namespace graphics::datatype {
namespace {

using ovos::EnumerationStatus;
using ovos::OvoValue;

std::string normalizeEnumName(const char* name) {
    std::string normal = orEmpty(name);
    std::erase_if(normal, isAsciiSpace);
    return normal;
}

/// FNV-1a of the text as keywords are matched, in lower case and without white space; `text` is
/// left at its end.
std::uint32_t matchedHash(const char*& text) {
    std::uint32_t hash = 2166136261U;
    for (; *text; ++text) {
        if (isAsciiSpace(*text)) continue;
        // The cast keeps bytes above 127 from being sign-extended, which would change the upper
        // bits of the hash.
        hash = (hash ^ static_cast<unsigned char>(toAsciiLower(*text))) * 16777619U;
    }
    return hash;
}

// `rows_` and `names_` run in parallel: index i is the same keyword in both, in lower case in the
// row and with its given case in `names_`. `byHash_` refers to rows by position and is rebuilt
// after each addition.
class VYIntEnumerationType : public VYEnumerationType {
public:
    // Takes ownership of the warning. An element added this way is marked deprecated, so
    // `getPossibleValues` leaves it out.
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

    // When several keywords share a value, the one added first is returned. The pointer can be
    // invalidated by adding another element, since that may move the strings.
    const char* getEnumString(OvoValue value) const override {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (isSameValue(rows_[i].value, value)) return names_[i].c_str();
        }
        return nullptr;
    }

    OvoValue getEnumValue(const char* name) const override { return getEnumValue(name, false); }

    // Returns the stored value itself, not a copy, and null when the name matches nothing or is an
    // ambiguous abbreviation. The warning is raised only on request.
    OvoValue getEnumValue(const char* name, bool warn) const final {
        const Row* row = findEnumName(name);
        if (!row) return nullptr;
        if (warn && row->warning) row->warning->throwWarning();
        return row->value;
    }

    // Unlike `getEnumValue`, tells an unknown name apart from a stored value that is itself null.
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

    // Compares the values as 32-bit integers; the object table replaces this with its data type's
    // own equality.
    virtual bool isSameValue(OvoValue stored, OvoValue given) const {
        return static_cast<std::int32_t>(stored.asInteger()) ==
               static_cast<std::int32_t>(given.asInteger());
    }
    // Integers own nothing, so there is nothing to free; the object table overrides this.
    virtual void release(OvoValue) const {}

private:
    // Owns the value and the warning from the start. Either the element is added completely, or
    // the table is as before, the value is released and the error goes on to the caller.
    void add(OvoValue value, const char* name, EnumerationStatus status,
             std::unique_ptr<EnumValueWarningMessage> warning) {
        const std::size_t added = rows_.size();
        try {
            names_.push_back(normalizeEnumName(name));
            rows_.push_back({toAsciiLower(names_.back()), value, status, std::move(warning)});
            indexKeywords();
        } catch (...) {
            // `added` is the old length of both vectors. If the first `push_back` failed, both
            // ranges are empty and nothing is erased.
            names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(added), names_.end());
            rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(added), rows_.end());
            release(value);
            throw;
        }
    }

    /// Fills `byHash_` again, at most half full, with the first row of each keyword.
    void indexKeywords() {
        // The size stays a power of two, so that `size - 1` works as a mask. Five rows need at
        // least 10 slots, so 4 grows to 8 and then 16.
        std::size_t size = 4;
        while (size < 2 * rows_.size()) size *= 2;
        std::vector<std::uint32_t> slots(size, 0);
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            const std::string& keyword = rows_[row].lowerCase;
            const char* end = keyword.c_str();
            std::size_t slot = matchedHash(end) & (size - 1);
            // Stops at a free slot or at the same keyword. A repeated keyword finds its slot
            // taken, so the first row keeps it.
            while (slots[slot] && rows_[slots[slot] - 1].lowerCase != keyword) {
                slot = (slot + 1) & (size - 1);
            }
            if (!slots[slot]) slots[slot] = static_cast<std::uint32_t>(row + 1);
        }
        // The old index stays in place until the new one is complete, which lets `add` roll back
        // without restoring it.
        byHash_.swap(slots);
    }

    /// Allocates nothing. A name equal to a keyword, the usual case, is found by its hash; only
    /// a shortened one is looked for among all rows.
    const Row* findEnumName(const char* name) const {
        const char* end = orEmpty(name);
        const std::size_t mask = byHash_.size() - 1;
        std::size_t slot = matchedHash(end) & mask;
        // The hash has moved `end` to the terminator, so the length is known without another pass.
        const std::string_view text(orEmpty(name), end);
        // At least half of the slots are free, so the probe ends. "Dash Dot" and "dashdot" hash
        // alike and start at the same slot.
        for (; byHash_[slot]; slot = (slot + 1) & mask) {
            const Row& row = rows_[byHash_[slot] - 1];
            if (placing(row.lowerCase, text, true) == Placing::equal) return &row;
        }
        const Row* begun = nullptr;
        for (const Row& row : rows_) {
            if (placing(row.lowerCase, text, true) != Placing::begunByText) continue;
            // A second match makes the abbreviation ambiguous. With "dashed" and "dotted", "da"
            // finds the first, while "d" finds nothing.
            if (begun) return nullptr;
            begun = &row;
        }
        return begun;
    }

    std::vector<Row> rows_;
    std::vector<std::string> names_;
    /// Open addressing over the hashes of the keywords: a row counted from 1, or 0 for a free
    /// slot.
    std::vector<std::uint32_t> byHash_ = std::vector<std::uint32_t>(4, 0);
};

class VYObjectEnumerationType final : public VYIntEnumerationType {
public:
    explicit VYObjectEnumerationType(std::unique_ptr<ovos::OvoDataType>&& valueType)
        : valueType_(std::move(valueType)) {}

    ~VYObjectEnumerationType() override {
        // This must happen here: in the base destructor, `release` would no longer reach the
        // override, and `valueType_` would already be gone.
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
    // Takes ownership at once, so the data type is freed if creating the table fails.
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
