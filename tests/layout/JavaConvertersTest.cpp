#include <gtest/gtest.h>

#include "vydatatypes/layout/DataBounds.h"
#include "vydatatypes/layout/Limits.h"
#include "vydatatypes/layout/Tick.h"
#include "vydatatypes/layout/TickLength.h"

#include "support/Types.h"

// The four layout types with a Java form of their own register an instance of its public class,
// which callers may also make for themselves.

namespace vytest {
namespace {

using namespace graphics::datatype;

template <class Converter>
void expectRegistered(const char* type, const char* javaType) {
    const auto* registered = dynamic_cast<const Converter*>(&Type(type).java());
    ASSERT_NE(registered, nullptr) << type;
    EXPECT_STREQ(registered->getJavaTypeName(), javaType);
    EXPECT_STREQ(Converter().getJavaTypeName(), javaType);
}

TEST(LayoutJavaConverters, AreThoseRegistered) {
    expectRegistered<TickJavaConverter>("Tick", "double[]");
    expectRegistered<TickLengthJavaConverter>("TickLength", "double[]");
    expectRegistered<LimitsWithInfsJavaConverter>("LimitsWithInfs",
                                                  "com.quorvane.vy.types.VYPoint");
    expectRegistered<DataBoundsJavaConverter>("DataBounds", "com.quorvane.vy.types.VYPoint");
}

}  // namespace
}  // namespace vytest
