#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vyhost/Export.h"

struct qaArray_tag;

/// A list of UTF-8 texts that remembers in which form it goes back into an array.
class VYHOST_API NStrings {
public:
    enum class OutputFormat { CharMatrix, Cell };

    NStrings() = default;
    /// A copy; null gives the empty list.
    explicit NStrings(const NStrings* other);
    /// Takes what `gui_objects::createUTF16StringsFromArray` takes. A cell, and a string array that
    /// is no scalar, give the cell format.
    explicit NStrings(const qaArray_tag* array);
    /// In the cell format. A null table, or a null in it, leaves entries unset.
    NStrings(unsigned int count, const char* const* strings);

    int getNumStrings() const { return static_cast<int>(entries_.size()); }
    OutputFormat getFormat() const { return format_; }

    /// Null stands for an unset entry. Both throw `std::out_of_range` for an index not in the list.
    const char* operator[](int index) const;
    void setStringAt(int index, const char* text);

    /// A new cell column, or a new char matrix padded with blanks; 0-by-0 for the empty list.
    qaArray_tag* toMatrix() const;

    /// Compares the texts, an unset entry as the empty text, and not the formats.
    bool operator==(const NStrings& other) const;

private:
    std::vector<std::optional<std::string>> entries_;
    OutputFormat format_ = OutputFormat::CharMatrix;
};
