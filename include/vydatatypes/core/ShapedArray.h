#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#include "vydatatypes/core/ArrayBase.h"
#include "vydatatypes/core/DataType.h"
#include "vydatatypes/core/SharedErrors.h"

// A shaped type's values are host arrays that have passed one of its predicates. These macros
// declare its names; src/array/ShapedDefinition.h defines them from its rules.

namespace graphics::datatype {

template <class Value>
class ShapedDataType : public ValueDataType<Value> {
public:
    bool areNonStringValuesAllowed() const { return true; }

protected:
    using ValueDataType<Value>::ValueDataType;
};

}  // namespace graphics::datatype

/// At global scope: the key `NORVIX::vy::shaped_arrays::<Key>`.
#define VY_SHAPE_KEY(Key) \
    VY_MESSAGE_KEY(NORVIX::vy::shaped_arrays, Key, "NORVIX:vy:shaped_arrays:" #Key, 0)

/// At global scope: `<Name>Size` and `<Name>Type`, which every type with a predicate has.
#define VY_SHAPE_KEYS(Name)   \
    VY_SHAPE_KEY(Name##Size); \
    VY_SHAPE_KEY(Name##Type)

/// The static form tests an array and, only when it refuses it, stores the reason in `error`. The
/// member form tests the value's own array, and is false without one.
#define VY_DECLARE_PREDICATE(state, unused, predicate)                            \
    static bool predicate(const qaArray_tag* array, boost::exception_ptr& error); \
    bool predicate() const;

/// The members of a shaped value class; `...` names its predicates. The constructor from an array
/// keeps a copy that shares the data, or raises the error of the last test that failed.
#define VY_SHAPED_MEMBERS(Name, ...)                                                           \
private:                                                                                       \
    bool isValid(const qaArray_tag* array, boost::exception_ptr& error) override;              \
                                                                                               \
public:                                                                                        \
    Name() = default;                                                                          \
    explicit Name(const qaArray_tag* array);                                                   \
    __VA_OPT__(                                                                                \
        BOOST_PP_SEQ_FOR_EACH(VY_DECLARE_PREDICATE, ~, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))) \
    static std::string getClassName() { return #Name; }                                        \
    static_assert(true)

/// `<Name>DataType`, `<Name>MC`, `<Name>SC` and `register<Name>DataType`.
#define VY_SHAPED_DATA_TYPE(Name)             \
    VY_DATA_TYPE(Name, ShapedDataType<Name>); \
    VY_CONVERSION(Name##MC);                  \
    VY_CONVERSION(Name##SC);                  \
    VYDATATYPES_API void register##Name##DataType()

/// All names of a shaped type whose value class has no further members.
#define VY_SHAPED_TYPE(Name, Base, ...)        \
    class VYDATATYPES_API Name : public Base { \
        VY_SHAPED_MEMBERS(Name, __VA_ARGS__);  \
    };                                         \
    VY_SHAPED_DATA_TYPE(Name)

#define VY_FOR_EACH_NUMERIC_TYPE(action, ...)                                               \
    action(double, __VA_ARGS__) action(float, __VA_ARGS__) action(std::int8_t, __VA_ARGS__) \
        action(std::uint8_t, __VA_ARGS__) action(std::int16_t, __VA_ARGS__)                 \
            action(std::uint16_t, __VA_ARGS__) action(std::int32_t, __VA_ARGS__)            \
                action(std::uint32_t, __VA_ARGS__) action(std::int64_t, __VA_ARGS__)        \
                    action(std::uint64_t, __VA_ARGS__)

#define VY_DECLARE_ELEMENT_RULE(T, rule) static bool rule(const T* elements, std::size_t count);

/// A static member `rule(elements, count)` for each of the ten numeric element types.
#define VY_ELEMENT_RULE(rule) \
    VY_FOR_EACH_NUMERIC_TYPE(VY_DECLARE_ELEMENT_RULE, rule) static_assert(true)
