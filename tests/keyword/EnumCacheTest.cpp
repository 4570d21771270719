#include <gtest/gtest.h>

#include "vydatatypes/core/EnumCache.h"
#include "vydatatypes/keyword/Keywords.h"

#include "support/Types.h"

namespace vytest {
namespace {

using namespace graphics::datatype;
using graphics::datatype::utils::EnumCache;

TEST(EnumCache, MakesEachKeywordOnceAndHandsOutCopiesThatShareIt) {
    const auto* type = dynamic_cast<const VYTypedEnumStringType*>(Type("LineStyle").get());
    EnumCache cache(*type);
    const LineStyle dashed = LineStyle::kDashed, again = LineStyle::kDashed;
    const Array first(cache.getQaArrayStringFor(&dashed)),
        second(cache.getQaArrayStringFor(&again));
    EXPECT_EQ(describe(first), "char 1x2 '--'");
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(qaGetData(first), qaGetData(second));

    EXPECT_EQ(describe(Array(cache.getQaArrayStringFor(nullptr))), "char 0x0 ''");
    const LineStyle unnamed = LineStyle::value(-3);
    EXPECT_EQ(describe(Array(cache.getQaArrayStringFor(&unnamed))), "char 0x0 ''");
}

}  // namespace
}  // namespace vytest
