/*
 * Tests the array types for patches: accepted widths and classes, the limits for face indices and
 * what empty input becomes. Several rows break two rules at once, so the expected error also fixes
 * which check wins. The last test makes sure that vertex data is passed on without copying its
 * elements.
 */
#include <gtest/gtest.h>

#include "vydatatypes/shaped/PatchData.h"

#include "support/Types.h"

namespace vytest {
namespace {

TEST(PatchFaces, NumbersThatAreNoIndicesOutweighIndicesBelowOne) {
    // NaN is accepted. Any other floating-point element outside the 32-bit int range gives Type,
    // and one inside it but below 1 gives Range: -2147483649 against -2147483648. In single
    // precision 2147483648 still passes, because 2147483647 has no exact float and rounds to it;
    // the next float, 2147483904, is refused. The largest int64 passes too, so that limit does not
    // apply to int64 arrays.
    expectArrays("PatchFaces",
                 {
                     {row({1, NaN, 2147483647}), "double 1x3 [1 NaN 2147483647]"},
                     {row<float>({8388609, 2147483648.f}), "single 1x2 [8388609 2147483648]"},
                     {scalar<std::int64_t>(INT64_MAX), "int64 1x1 [9223372036854775807]"},
                     {row({-2, 3}), ":PatchFacesRange"},
                     {scalar(-2147483648.0), ":PatchFacesRange"},
                     {scalar<std::uint64_t>(0), ":PatchFacesRange"},
                     {zeros({2, 2, 2}), ":PatchFacesRange"},
                     {reshaped(row({1, 2}), {1, 1, 2}), ":PatchFacesSize"},
                     {row({0, 1.5}), ":PatchFacesType"},
                     {scalar(0.5), ":PatchFacesType"},
                     {scalar(2147483648.0), ":PatchFacesType"},
                     {scalar(-2147483649.0), ":PatchFacesType"},
                     {scalar<float>(2147483904.f), ":PatchFacesType"},
                     {scalar(-Inf), ":PatchFacesType"},
                     {logical({true}), ":PatchFacesType"},
                 });
}

TEST(PatchData, ColumnsAndEmptyShapes) {
    const Array empty = zeros({0, 0}, qaCHAR_CLASS);
    expectArrays("PatchVertices", {{empty, "double 0x3 []"},
                                   {logical({true, false}), "logical 1x2 [1 0]"},
                                   {zeros({1, 4}), ":PatchVerticesSize"},
                                   {zeros({2, 1, 3}), ":PatchVerticesSize"},
                                   {chars("abcd"), ":PatchVerticesType"}});
    // An empty matrix read from text stays 0x0, whereas a 0x0 array handed in directly becomes
    // 0x3.
    expectTextsAsArrays("PatchVertices", {{"[]", "double 0x0 []"}});
    expectArrays("PatchFaceVertexAlphaData", {{empty, "double 0x1 []"},
                                              {column({-1, NaN}), "double 2x1 [-1;NaN]"},
                                              {zeros({0, 5}), ":PatchFaceVertexAlphaDataSize"},
                                              {logical({true}), ":PatchFaceVertexAlphaDataType"}});
    // One column or three are allowed, but not two.
    expectArrays("PatchFaceVertexCData", {{empty, "double 0x1 []"},
                                          {scalar(7), "double 1x1 [7]"},
                                          {row({1, 2, 3}), "double 1x3 [1 2 3]"},
                                          {row({1, 2}), ":PatchFaceVertexCDataSize"},
                                          {chars("a"), ":PatchFaceVertexCDataType"}});
    expectArrays("PatchNormals", {{empty, "double 0x3 []"},
                                  {row({1, 2, 3}), "double 1x3 [1 2 3]"},
                                  {row({1, 2}), ":PatchNormalsSize"},
                                  {chars("abc"), ":PatchNormalsType"}});
}

TEST(PatchVertices, ShareTheCallersData) {
    const Type type("PatchVertices");
    const Array vertices = zeros({1000, 3});
    // The array passes through fromArray, copy and getSharedDataCopy. Equal data addresses at the
    // end mean that none of these steps duplicated the 3000 elements.
    const ovos::OwnedValue copy(type.get(), type->copy(type.fromArray(vertices).get()));
    EXPECT_EQ(qaGetData(copy.as<graphics::datatype::PatchVertices>()->getSharedDataCopy().get()),
              qaGetData(vertices));
}

}  // namespace
}  // namespace vytest
