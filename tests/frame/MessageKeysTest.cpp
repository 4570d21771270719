/*
 * Checks what the throwing helpers put into an error: identifier, catalogue key, arguments and
 * hook flag. A table pairs a callable that has to throw with the parts expected of it. One loop
 * runs each callable through errorOf, which turns the exception into an Error value, and compares
 * that value field by field. The callables capture nothing, so the rows do not depend on each
 * other and a further thrower needs only a further row.
 */
#include <functional>

#include <gtest/gtest.h>

#include "vydatatypes/core/SharedErrors.h"
#include "vydatatypes/layout/Tick.h"
#include "vydatatypes/layout/TickLength.h"

#include "support/Errors.h"

namespace vytest {
namespace {

using namespace graphics::datatype;
namespace keys = component_NORVIX::catalog_datatypes;
namespace java_keys = component_NORVIX::catalog_JavaConversion;

TEST(MessageKeys, CarryTheirArgumentsInOrderWithOrWithoutTheHook) {
    const struct {
        const char* name;
        // std::function lets captureless lambdas share this column with function template
        // instances such as hooked<Sparse>, which two of the later rows pass without a wrapper.
        std::function<void()> raise;
        // Two columns, because an error can carry an identifier that differs from its message key:
        // the last row expects NORVIX:vy:shaped_arrays:Inf as id and
        // NORVIX:datatypes:ParseException as key.
        std::string id, key;
        // Compared as whole vectors, so count and order both matter: swapping "Utils.cpp" and "7"
        // in a thrower would fail its row. An empty list demands an error without arguments.
        std::vector<std::string> arguments;
        // False in three rows only: the missing string, the unhooked template and
        // throwWithIdentifier.
        bool hooked;
    } cases[] = {
        {"keyword",
         [] { throwInvalidEnumValue(keys::key_InvalidEnumValue("dot", "'-' | ':'")); },
         "NORVIX:datatypes:InvalidEnumValue",
         "NORVIX:datatypes:InvalidEnumValue",
         {"dot", "'-' | ':'"},
         true},
        {"out of memory",
         [] {
             // The key sits in a catalogue nested under component_vy, which adds a segment:
             // NORVIX:vy:datatypes:OutOfMemory here, against NORVIX:datatypes:InvalidEnumValue in
             // the row above.
             throwOutOfMemory(component_NORVIX::component_vy::catalog_datatypes::key_OutOfMemory());
         },
         "NORVIX:vy:datatypes:OutOfMemory",
         "NORVIX:vy:datatypes:OutOfMemory",
         {},
         true},
        {"missing string",
         [] { throwMissingNotSupported(); },
         "NORVIX:string:MissingNotSupported",
         "NORVIX:string:MissingNotSupported",
         {},
         false},
        {"null Java input",
         [] {
             throwInputMustNotBeNull(
                 java_keys::key_InputMustNotBeNull("FontAngleArray", "objects/Impl.cpp", "41"));
         },
         "NORVIX:JavaConversion:InputMustNotBeNull",
         "NORVIX:JavaConversion:InputMustNotBeNull",
         {"FontAngleArray", "objects/Impl.cpp", "41"},
         true},
        {"failed Java call",
         [] {
             throwJNIFailedCallingMethod(java_keys::key_JNIFailedCallingMethod(
                 "newInstance()", "com.quorvane.util.CategoricalVariable", "Utils.cpp", "7"));
         },
         "NORVIX:JavaConversion:JNIFailedCallingMethod",
         "NORVIX:JavaConversion:JNIFailedCallingMethod",
         {"newInstance()", "com.quorvane.util.CategoricalVariable", "Utils.cpp", "7"},
         true},
        {"missing Java class",
         [] {
             // The class name has slashes here and dots in the next row; either form has to arrive
             // in the arguments unchanged.
             throwJNIClassNotFound(java_keys::key_JNIClassNotFound(
                 "com/quorvane/vy/types/VYLineStyles", "JavaInput.cpp", "19"));
         },
         "NORVIX:JavaConversion:JNIClassNotFound",
         "NORVIX:JavaConversion:JNIClassNotFound",
         {"com/quorvane/vy/types/VYLineStyles", "JavaInput.cpp", "19"},
         true},
        {"Java object of another class, without its place",
         [] {
             throwInputParameterInstance(
                 java_keys::key_InputParameterInstance("com.quorvane.vy.types.VYLineStyles"));
         },
         "NORVIX:JavaConversion:InputParameterInstance",
         "NORVIX:JavaConversion:InputParameterInstance",
         {"com.quorvane.vy.types.VYLineStyles"},
         true},
        {"number outside [0, 1]",
         [] { throwOutsideRangeNaN0to1(); },
         "NORVIX:datatypes:OutsideRangeNaN0to1",
         "NORVIX:datatypes:OutsideRangeNaN0to1",
         {},
         true},
        {"Java object of another class",
         [] {
             // Takes a file and a number on top of the class name and has a key of its own, so
             // exchanging it with throwInputParameterInstance would fail both rows.
             throwInputParameterInstanceFile(java_keys::key_InputParameterInstanceFile(
                 "double[]", "objects/layout/TickImpl.cpp", "80"));
         },
         "NORVIX:JavaConversion:InputParameterInstanceFile",
         "NORVIX:JavaConversion:InputParameterInstanceFile",
         {"double[]", "objects/layout/TickImpl.cpp", "80"},
         true},
        {"ticks that do not increase",
         [] { throwMonotonicallyIncrease(); },
         "NORVIX:JavaConversion:MonotonicallyIncrease",
         "NORVIX:JavaConversion:MonotonicallyIncrease",
         {},
         true},
        {"tick lengths of another count",
         [] { throwArraySizeMustEqual2(java_keys::key_ArraySizeMustEqual2("3")); },
         "NORVIX:JavaConversion:ArraySizeMustEqual2",
         "NORVIX:JavaConversion:ArraySizeMustEqual2",
         {"3"},
         true},
        {"no tick lengths",
         [] { throwEmptyArrayInvalid(); },
         "NORVIX:JavaConversion:EmptyArrayInvalid",
         "NORVIX:JavaConversion:EmptyArrayInvalid",
         {},
         true},
        {"tick lengths not finite",
         [] { throwInvalidTickLength(); },
         "NORVIX:JavaConversion:InvalidTickLength",
         "NORVIX:JavaConversion:InvalidTickLength",
         {},
         true},
        {"one-line thrower",
         hooked<NORVIX::vy::shaped_arrays::Sparse>,
         "NORVIX:vy:shaped_arrays:Sparse",
         "NORVIX:vy:shaped_arrays:Sparse",
         {},
         true},
        {"one-line thrower without the hook",
         unhooked<NORVIX::vy::shaped_arrays::Complex>,
         "NORVIX:vy:shaped_arrays:Complex",
         "NORVIX:vy:shaped_arrays:Complex",
         {},
         false},
        {"identifier apart from the key",
         [] {
             // The identifier comes from the first argument, while the key and "NumericMatrix"
             // come from the message.
             throwWithIdentifier("NORVIX:vy:shaped_arrays:Inf",
                                 keys::key_ParseException("NumericMatrix"));
         },
         "NORVIX:vy:shaped_arrays:Inf",
         "NORVIX:datatypes:ParseException",
         {"NumericMatrix"},
         false},
    };
    for (const auto& test : cases) {
        // Names the row in a failure, because the checks below sit on the same lines for each row.
        SCOPED_TRACE(test.name);
        const Error error = errorOf(test.raise);
        EXPECT_EQ(error.id, test.id);
        EXPECT_EQ(error.key, test.key);
        EXPECT_EQ(error.arguments, test.arguments);
        EXPECT_EQ(error.hooked, test.hooked);
        // Asks only for some text, so the wording of a message can change without touching the
        // table.
        EXPECT_FALSE(error.text.empty());
    }
}

}  // namespace
}  // namespace vytest
