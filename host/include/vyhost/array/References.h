#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "vyhost/Export.h"
#include "vyhost/array/Array.h"

/// Arrays of class function handle, opaque and object: a class name and one reference an element.
namespace matrix {

/// What an element refers to. Copies of the array, deep ones too, refer to the same.
class VYHOST_API Referent {
public:
    virtual ~Referent();
    /// Two elements are the same thing when their identities are equal.
    virtual const void* identity() const;
};

/// Gives the numbers that an array of references stands for, or null when there are none.
using DoubleConversion = std::function<ArrayPtr(const qaArray_tag*)>;

/// An array of class `qaOPAQUE_CLASS` or `qaOBJECT_CLASS` whose elements start null. `qaMustBe`
/// refuses it unless it has a conversion.
VYHOST_API ArrayPtr createReferenceArray(qaClassID classId, std::string className,
                                         const std::vector<std::size_t>& dimensions,
                                         DoubleConversion toDouble = {});
/// False for null and for string arrays.
VYHOST_API bool holdsReferences(const qaArray_tag* array);
VYHOST_API const std::shared_ptr<Referent>& getReferent(const qaArray_tag* array,
                                                        std::size_t index);
VYHOST_API void setReferent(qaArray_tag* array, std::size_t index,
                            std::shared_ptr<Referent> referent);

struct VYHOST_API FunctionHandle final : Referent {
    /// The arguments are borrowed.
    using Callable = std::function<void(std::span<const qaArray_tag* const> arguments)>;

    FunctionHandle(std::u16string displayName, Callable callable, bool nested);
    ~FunctionHandle() override;

    const std::u16string name;
    const Callable call;
    /// Whether the function is defined inside another.
    const bool isNested;
};

/// A 1-by-1 array of class "function_handle".
VYHOST_API ArrayPtr createFunctionHandle(std::u16string displayName,
                                         FunctionHandle::Callable callable, bool nested = false);

}  // namespace matrix

inline bool qaIsFunctionHandle(const qaArray_tag* array) {
    return qaGetClassID(array) == qaFUNCTION_CLASS;
}
/// Borrowed; null for an array of another class.
VYHOST_API const matrix::FunctionHandle* qaGetFunctionHandle(const qaArray_tag* array);
/// The display name; empty for null.
VYHOST_API std::u16string qaFunctionHandleToUString(const matrix::FunctionHandle* handle);
