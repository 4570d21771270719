#pragma once

#include <string>
#include <vector>

#include "vydatatypes/core/ArrayBase.h"
#include "vydatatypes/core/DataType.h"
#include "vydatatypes/core/MessageKey.h"
#include "vyhost/gui/UTF16String.h"

VY_MESSAGE_KEY(NORVIX::vy::datatypes::TextStringDataType, ArrayClass,
               "NORVIX:vy:datatypes:TextStringDataType:ArrayClass", 0);
VY_MESSAGE_KEY(NORVIX::vy::datatypes::TextStringDataType, IncorrectShape,
               "NORVIX:vy:datatypes:TextStringDataType:IncorrectShape", 0);
VY_MESSAGE_KEY(NORVIX::vy::datatypes::TextStringDataType, InvalidCellArray,
               "NORVIX:vy:datatypes:TextStringDataType:InvalidCellArray", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::TextStringDataType, isEqual,
               "NORVIX:datatypes:TextStringDataType:isEqual", 0);

namespace graphics::datatype {

/// A new n-by-1 cell of char rows; no texts give a 0-by-0 cell.
VYDATATYPES_API qaArray_tag* createCellColumnFromStrings(const std::vector<std::u16string>& texts);
/// A new n-by-L char matrix, each text padded with blanks to the longest, L; no texts give the
/// empty char array.
VYDATATYPES_API qaArray_tag* createCharMatrixFromStrings(const std::vector<std::u16string>& texts);

/// One or more texts: the rows of a char matrix, or the elements of a cell column of char arrays.
/// It may have no array, when it was built on null.
class VYDATATYPES_API TextString : public ArrayBase {
public:
    TextString();
    /// A char row; null and the empty text give the empty char array.
    explicit TextString(const char* text);
    /// Raises the error of the check when the array is neither of the two forms.
    explicit TextString(const qaArray_tag* array);
    TextString(const TextString& other);
    TextString& operator=(const TextString& other);
    ~TextString() override;

    /// The texts are compared, not the form that holds them.
    bool operator==(const TextString& other) const;

    /// What the host reads from the array: no texts without an array or for an empty one.
    virtual std::vector<gui_objects::UTF16String> getUTF16String() const;
    /// One text per row or cell, padding included.
    virtual std::vector<std::u16string> getUString() const;

    /// To a cell column of the texts without trailing blanks and tabs; only a char array changes.
    void convertStorageFromCharToCell();
    /// To a padded char matrix; only a cell array changes.
    void convertStorageFromCellToChar();

protected:
    bool isValid(const qaArray_tag* array, boost::exception_ptr& error) override;

private:
    virtual std::vector<std::u16string> createUStringVectorFromArray(
        const qaArray_tag* array) const;
};

/// A new shared-data copy of the value's array; the empty char array for null and for a value
/// without array.
VYDATATYPES_API qaArray_tag* textArrayOf(const TextString* value);

/// The check of the two forms that a `TextString` holds; sets `error` when it answers false.
VYDATATYPES_API bool isValidTextStringArray(const qaArray_tag* array, boost::exception_ptr& error);

/// Values of a `TextString` type: a copy of null is the default value, and a failed comparison
/// raises `IsEqualKey`.
template <class Value, class IsEqualKey>
class TextDataType : public DataTypeBase {
public:
    bool isEqual(ovos::OvoValue first, ovos::OvoValue second) const override {
        if (first.isNull() || second.isNull()) return first == second;
        try {
            return *first.as<const Value>() == *second.as<const Value>();
        } catch (...) {
            throwError<IsEqualKey>();
        }
    }
    ovos::OvoValue copy(ovos::OvoValue value) const override {
        return value.isNull() ? new Value : new Value(*value.as<const Value>());
    }
    void destroy(ovos::OvoValue value) const override { delete value.as<Value>(); }

protected:
    using DataTypeBase::DataTypeBase;
};

VY_DATA_TYPE(TextString, TextDataType<TextString, NORVIX::datatypes::TextStringDataType::isEqual>);
VY_CONVERSIONS(TextString);

}  // namespace graphics::datatype
