#pragma once

#include <functional>
#include <memory>
#include <string>

#include <boost/exception_ptr.hpp>

#include "vydatatypes/core/Allocation.h"
#include "vyhost/array/Array.h"
#include "vyhost/gui/ArrayDataProvider.h"
#include "vyhost/gui/AutoPtr.h"
#include "vyhost/objects/Conversion.h"
#include "vyhost/objects/DataType.h"

namespace graphics::datatype {

class ArrayStore;

/// The copy that a value keeps or hands out: it shares the data, except that a sparse array becomes
/// full. Null gives null.
VYDATATYPES_API qaArray_tag* createSharedDataCopy(const qaArray_tag* array);

/// Base of every value that is a host array. It has no array, its own copy of one, or a provider
/// that is asked on first use; it never takes an array that it is given. A value over a provider,
/// with its copies, is for one thread at a time; any other may be read by many.
class VYDATATYPES_API ArrayBase : public ZeroFilledAllocation {
public:
    /// For the library's users; the library itself never throws it.
    class VYDATATYPES_API InvalidArrayException {
    public:
        InvalidArrayException() = default;
        InvalidArrayException(const char* id, const char* message);
        InvalidArrayException(const InvalidArrayException&) = default;
        InvalidArrayException& operator=(const InvalidArrayException&) = default;
        virtual ~InvalidArrayException();

        const char* getID() const { return id_.c_str(); }
        const char* getMessage() const { return message_.c_str(); }

    private:
        std::string id_;
        std::string message_;
    };

    using DataCallback = std::function<void(matrix::ArrayPtr)>;

    ArrayBase();
    explicit ArrayBase(const qaArray_tag* array);
    ArrayBase(const ArrayBase& other);
    ArrayBase& operator=(const ArrayBase& other);
    virtual ~ArrayBase();

    /// Values are equal only when they came by their arrays in the same way: a default value
    /// differs from one built on a null array. All empty arrays are equal. No provider is asked.
    bool operator==(const ArrayBase& other) const;

    /// Borrowed until the array is replaced; null when there is none.
    qaArray_tag* getPtr();
    const qaArray_tag* getPtr() const;
    gui_objects::AutoPtr<qaArray_tag, gui_objects::QaArrayDtor> getSharedDataCopy() const;
    /// Gives the callback a copy of the array, or null; a provider that has not been asked yet is
    /// handed the callback instead.
    void ondata(DataCallback&& callback) const;

    /// True without an array too.
    bool isEmpty() const;
    static bool isEmpty(const qaArray_tag* array);

    /// Neither of these tests the array.
    void setPtr(const qaArray_tag* array);
    void setDataProvider(std::shared_ptr<gui_objects::dataprovider::ArrayDataProvider> provider);

    /// New text, freed with `utFree`: the host's, or else such as "[ 1 2 ]" or "[3x4 array]". Null
    /// without an array.
    char* convert_to_string() const;

    /// What `createShapedArrayJavaConverter` gives.
    static ovos::JavaTypeConversion* createJavaConverter(const ovos::OvoDataType* type,
                                                         const char* typeName);

protected:
    void swap(ArrayBase& other);
    /// Whether the array would make a value; if not, `error` says why. Accepts all unless
    /// overridden.
    virtual bool isValid(const qaArray_tag* array, boost::exception_ptr& error);
    /// Tells a derived class that what it has worked out from the array no longer holds.
    virtual void onArrayReplaced() {}

private:
    void install(std::unique_ptr<ArrayStore> store);

    std::unique_ptr<ArrayStore> store_;
};

}  // namespace graphics::datatype
