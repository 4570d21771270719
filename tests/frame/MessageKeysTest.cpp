#include <functional>

#include <gtest/gtest.h>

#include "vydatatypes/core/SharedErrors.h"

#include "support/Errors.h"

namespace vytest {
namespace {

using namespace graphics::datatype;
namespace keys = component_NORVIX::catalog_datatypes;
namespace java_keys = component_NORVIX::catalog_JavaConversion;

TEST(MessageKeys, CarryTheirArgumentsInOrderWithOrWithoutTheHook) {
    const struct {
        const char* name;
        std::function<void()> raise;
        std::string id, key;
        std::vector<std::string> arguments;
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
             throwWithIdentifier("NORVIX:vy:shaped_arrays:Inf",
                                 keys::key_ParseException("NumericMatrix"));
         },
         "NORVIX:vy:shaped_arrays:Inf",
         "NORVIX:datatypes:ParseException",
         {"NumericMatrix"},
         false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const Error error = errorOf(test.raise);
        EXPECT_EQ(error.id, test.id);
        EXPECT_EQ(error.key, test.key);
        EXPECT_EQ(error.arguments, test.arguments);
        EXPECT_EQ(error.hooked, test.hooked);
        EXPECT_FALSE(error.text.empty());
    }
}

}  // namespace
}  // namespace vytest
