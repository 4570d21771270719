#include "vydatatypes/color/MarkerMeshPatchColors.h"
#include "vydatatypes/color/StyledColors.h"

#include "jvm/Jvm.h"
#include "support/Types.h"

namespace {

using namespace graphics::datatype;
using vytest::Error;
using vytest::errorOf;
using vytest::Type;

using ColorsInJava = vytest::JvmTest;

TEST_F(ColorsInJava, NoObjectIsRefusedByTheKindOfValue) {
    for (const auto& [name, description] : {std::pair{"MarkerColor", "marker color"},
                                            {"MeshColor", "mesh color"},
                                            {"PatchColor", "patch color"},
                                            {"RGBAutoNoneColor", "RGB color"}}) {
        const Error error = errorOf([&] { Type(name).fromJava(nullptr); });
        EXPECT_EQ(error.id, "NORVIX:JavaConversion:InputMustNotBeNull") << name;
        ASSERT_EQ(error.arguments.size(), 3u) << name;
        EXPECT_EQ(error.arguments[0], description);
    }
    // For an RGBAColor no object is "none".
    EXPECT_EQ(Type("RGBAColor").fromJava(nullptr).as<const RGBAColor>()->getStyle(),
              RGBAColorStyle::kNone);
}

TEST_F(ColorsInJava, AStyleWithoutKeywordGoesAsNoObject) {
    const RGBAutoNoneColor styled(static_cast<RGBAutoNoneColorStyle::value>(7));
    const MeshColor mesh(static_cast<MeshColorStyle::value>(7));
    const RGBAColor rgba(static_cast<RGBAColorStyle::value>(7));
    EXPECT_EQ(own(Type("RGBAutoNoneColor").toJava(&styled)).get(), nullptr);
    EXPECT_EQ(own(Type("MeshColor").toJava(&mesh)).get(), nullptr);
    EXPECT_EQ(own(Type("RGBAColor").toJava(&rgba)).get(), nullptr);
    EXPECT_EQ(own(Type("PatchColor").toJava(nullptr)).get(), nullptr);
}

}  // namespace
