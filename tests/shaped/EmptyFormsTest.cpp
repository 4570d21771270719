/*
 * Checks, for a table of shaped array types, which array stands for the default value and which
 * one an empty input turns into. The single test looks each type up by name and sends the same
 * 0-by-0 char array to each, so differences between the results come from the types alone.
 */
#include <iterator>

#include <gtest/gtest.h>

#include "support/Types.h"

namespace vytest {
namespace {

// The two arrays can differ, so neither can be derived from the other: PrimitiveVertexData
// defaults to single 0x0 but holds an empty input as single 3x0.
struct EmptyForms {
    const char* type;
    /// The host array of the default value, made once from the type's default text.
    const char* defaultArray;
    /// What a 0-by-0 array of any class, which no predicate sees, goes out as.
    const char* heldEmpty;
};

// All the shaped types of this family.
constexpr EmptyForms emptyForms[] = {
    {"NumericMatrix", "double 1x1 [1]", "double 0x0 []"},
    {"Numeric2D3DMatrix", "double 1x1 [1]", "double 0x0 []"},
    {"NumericOrLogicalMatrix", "double 1x1 [1]", "double 0x0 []"},
    {"AnyData", "double 0x0 []", "double 0x0 []"},
    {"IndexVector", "char 1x3 'all'", "double 0x0 []"},
    {"VectorData", "double 0x0 []", "char 1x0 ''"},
    {"PositiveVectorData", "double 0x0 []", "char 1x0 ''"},
    {"PositiveOrNanVectorData", "double 0x0 []", "char 1x0 ''"},
    {"ImageXYData", "double 1x2 [1 64]", "double 0x0 []"},
    {"TextureColorData", "uint8 0x0 []", "uint8 4x0 []"},
    {"SurfaceCData", "double 0x0 []", "double 0x0 []"},
    {"SurfaceVertexNormals", "double 0x0 []", "double 0x0x3 []"},
    {"SurfaceXYData", "double 0x0 []", "double 0x0 []"},
    {"PatchFaces", "double 0x0 []", "double 0x0 []"},
    {"PatchVertices", "double 0x0 []", "double 0x3 []"},
    {"PatchFaceVertexCData", "double 0x0 []", "double 0x1 []"},
    {"PatchFaceVertexAlphaData", "double 0x0 []", "double 0x1 []"},
    {"PatchNormals", "double 0x0 []", "double 0x3 []"},
    {"PrimitiveVertexData", "single 0x0 []", "single 3x0 []"},
    {"PrimitiveNormalsData", "single 0x0 []", "single 3x0 []"},
    {"PrimitiveVertexIndices", "uint32 0x0 []", "uint32 1x0 []"},
    {"PrimitiveStripData", "uint32 0x0 []", "uint32 1x0 []"},
    {"PrimitiveColorData", "uint8 0x0 []", "uint8 4x0 []"},
    {"PrimitiveRGBAData", "uint8 0x0 []", "uint8 4x0 []"},
    {"PrimitiveRGBAScalar", "uint8 0x0 []", "uint8 0x0 []"},
    {"PrimitiveAlignmentData", "single 0x0 []", "single 0x0 []"},
};
// Adding or removing a row means changing this number too, which guards against a row lost by
// accident.
static_assert(std::size(emptyForms) == 26);

TEST(ShapedTypes, GiveTheirOwnEmptyFormsAndDefaults) {
    // The input is of class char, so the char 1x0 result of VectorData shows a type that reshapes
    // an empty array but keeps its class. Rows with another class replace the array with an empty
    // one of their own.
    const Array emptyText = zeros({0, 0}, qaCHAR_CLASS);
    for (const auto& [name, defaultArray, heldEmpty] : emptyForms) {
        const Type type(name);
        const ovos::OvoValue standard = type->getDefaultValue();
        EXPECT_TRUE(standard == type->getDefaultValue()) << name;
        EXPECT_EQ(type.toArray(standard), defaultArray) << name;
        EXPECT_EQ(type.arrayToArray(emptyText), heldEmpty) << name;
    }
}

}  // namespace
}  // namespace vytest
