/*
 * Generates the member functions, converters and registration of a shaped type from its name, its
 * rules and a list of shape tests. Everything generated works through one constexpr `ShapedType`,
 * named `shaped<Name>`: the array constructor assigns through it, `isValid` and the predicates
 * test through it, and the string converter parses with it. The default value comes from the same
 * string converter, fed with the rules' default text. The generated `register<Name>DataType` has
 * to be called for the type and its converters to be registered.
 */
#pragma once

#include <boost/preprocessor/seq/for_each_i.hpp>
#include <boost/preprocessor/tuple/elem.hpp>
#include <boost/preprocessor/tuple/rem.hpp>

#include "vydatatypes/core/ShapedArray.h"

#include "array/ElementRules.h"
#include "array/ShapedRules.h"
#include "frame/TypeDefinition.h"
#include "java/ShapedArrayJavaConverter.h"

// Defines what core/ShapedArray.h declares, for the one source file of a shaped type:
//
//   VY_DEFINE_SHAPED_TYPE(Name,
//       (the members of its ShapedRules),
//       (predicate, the members of its ShapeTest), ...);    in the order in which they are tried

namespace graphics::datatype {

namespace shape_keys = NORVIX::vy::shaped_arrays;

/// Text with no rows or no columns gives a value without array, untested.
template <class Value>
ovos::OvoValue shapedFromText(const ShapedType& type, ovos::OvoValue text) {
    // Null text gives a null result, not a value without array. Parsed text goes through the array
    // constructor and so through the type's `assign`; `array` keeps hold of the parsed array until
    // the new value has been built.
    if (text.isNull()) return nullptr;
    const matrix::ArrayPtr array = type.parse(text.as<const char>());
    return array ? new Value(array.get()) : new Value;
}

}  // namespace graphics::datatype

// Adds to the macro below the converter between values and arrays, in which a null array becomes a
// null value. The list of predicates may be left out: __VA_OPT__ then drops the table of tests,
// the predicate functions and the Size and Type refusals, so such a type needs no error keys of
// those names. The closing static_assert takes the semicolon that the user writes after the macro.
#define VY_DEFINE_SHAPED_TYPE(Name, typeRules, ...)                                \
    VY_DEFINE_SHAPED_TYPE_WITHOUT_MC(Name, typeRules, __VA_ARGS__);                \
    ovos::OvoValue Name##MC::to(ovos::OvoValue value) const {                      \
        return shaped##Name.toArray(value.as<const Name>());                       \
    }                                                                              \
    ovos::OvoValue Name##MC::from(ovos::OvoValue array) const {                    \
        return array.isNull() ? nullptr : new Name(array.as<const qaArray_tag>()); \
    }                                                                              \
    static_assert(true)

/// For a type that writes `<Name>MC` itself. Its `ShapedType` is `shaped<Name>`.
#define VY_DEFINE_SHAPED_TYPE_WITHOUT_MC(Name, typeRules, ...)                                   \
    __VA_OPT__(static constexpr ShapeTest predicatesOf##Name[] = {BOOST_PP_SEQ_FOR_EACH(         \
                   VY_SHAPE_TEST_OF, ~, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))};)                \
    static constexpr ShapedType shaped##Name{                                                    \
        #Name,                                                                                   \
        {BOOST_PP_REM typeRules},                                                                \
        __VA_OPT__(predicatesOf##Name, refusal<shape_keys::Name##Size>,                          \
                   refusal<shape_keys::Name##Type>)};                                            \
    __VA_OPT__(BOOST_PP_SEQ_FOR_EACH_I(VY_DEFINE_PREDICATE_OF, Name,                             \
                                       BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)))                   \
    Name::Name(const qaArray_tag* array) { shaped##Name.assign(*this, array); }                  \
    bool Name::isValid(const qaArray_tag* array, boost::exception_ptr& error) {                  \
        return shaped##Name.isValid(array, error);                                               \
    }                                                                                            \
    ovos::OvoValue Name##SC::to(ovos::OvoValue value) const {                                    \
        return value.isNull() ? nullptr : value.as<const Name>()->convert_to_string();           \
    }                                                                                            \
    ovos::OvoValue Name##SC::from(ovos::OvoValue text) const {                                   \
        return shapedFromText<Name>(shaped##Name, text);                                         \
    }                                                                                            \
    void register##Name##DataType() {                                                            \
        ovos::OvoDataType* type = Name##DataType::getType();                                     \
        registerType(type, std::make_unique<Name##MC>(), std::make_unique<Name##SC>(),           \
                     makeShapedArrayJavaConverter(type, Name##DataType::getDataTypeName()));     \
    }                                                                                            \
    VY_DEFINE_DATA_TYPE(Name, Name##SC().from(shaped##Name.rules.defaultText), .sizeInBits = 64, \
                        .valueSizeInBytes = 8)

/// Defines the overloads of `VY_ELEMENT_RULE(rule)` by `function`, a template over a span.
#define VY_DEFINE_ELEMENT_RULE(Name, rule, function) \
    VY_FOR_EACH_NUMERIC_TYPE(VY_ELEMENT_RULE_OF, Name, rule, function) static_assert(true)

// Defines one overload for one element type. Null `elements` become an empty span whatever `count`
// says, so `function` is never handed a null pointer with a length and has to give the answer for
// no elements itself.
#define VY_ELEMENT_RULE_OF(T, Name, rule, function)                 \
    bool Name::rule(const T* elements, std::size_t count) {         \
        return function(std::span(elements, elements ? count : 0)); \
    }

// A row is a tuple with its own parentheses, so writing it after the macro's name makes the call.
// The comma at the end separates the entries of the table: (isRow, a, b) becomes `ShapeTest { a, b
// },`.
#define VY_SHAPE_TEST_OF(state, unused, row) VY_SHAPE_TEST_MEMBERS row,
// Leaves out the predicate's name, which only the function definitions need; the rest initialises
// the ShapeTest in the order of its members.
#define VY_SHAPE_TEST_MEMBERS(predicate, ...) \
    ShapeTest { __VA_ARGS__ }

// The index counts the rows from 0 in the same list that fills `predicatesOf<Name>`, so each
// predicate reaches its own test. Reordering the list moves both together, but also changes the
// order in which the tests are tried.
#define VY_DEFINE_PREDICATE_OF(state, Name, index, row) \
    VY_DEFINE_PREDICATE(Name, index, BOOST_PP_TUPLE_ELEM(0, row))
// Defines two overloads for one predicate: one tests a given array and can report an error, the
// other tests the value's own array and reports none. Mind the opposite senses of `test`: with an
// error argument its answer is returned as it is, while without one it is negated, as fits a
// `Refusal`, which is null for an accepted array.
#define VY_DEFINE_PREDICATE(Name, index, predicate)                               \
    bool Name::predicate(const qaArray_tag* array, boost::exception_ptr& error) { \
        return shaped##Name.test(index, array, error);                            \
    }                                                                             \
    bool Name::predicate() const { return !shaped##Name.test(index, getPtr()); }
