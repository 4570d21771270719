/*
 * Checks that, with no virtual machine running, the environment pointer is null and the conversion
 * for any can still be looked up but throws a named error when used.
 */
#include <gtest/gtest.h>

#include "vyhost/array/Array.h"
#include "vyhost/java/Bridge.h"
#include "vyhost/objects/Conversion.h"

#include "support/Errors.h"

TEST(WithoutJava, TheBridgeSaysThatNoVirtualMachineRuns) {
    EXPECT_EQ(GetJNIEnv(), nullptr);
    const auto* generic =
        ovos::JavaTypeConversion::getConversion(ovos::internal::makeInterned("any"));
    const matrix::ArrayPtr array(qaCreateDoubleScalar(1));
    EXPECT_EQ(vytest::errorOf([&] { generic->to(array.get()); }).id,
              "NORVIX:JavaBridge:NoVirtualMachine");
}
