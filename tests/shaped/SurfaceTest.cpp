/*
 * Runs tables of cases through the surface data types, each pairing an input array with the
 * description of what comes back or with the end of an error identifier. The inputs vary in class,
 * dimensions and storage, so the tables fix what is converted, what is reshaped and what is
 * refused. A direct call on SurfaceXYData adds how a single row is classified.
 */
#include <gtest/gtest.h>

#include "vydatatypes/shaped/SurfaceData.h"

#include "support/Types.h"

namespace vytest {
namespace {

TEST(SurfaceData, MatricesAndThreePages) {
    const Array colours = zeros({1, 1, 3}, qaUINT8_CLASS);
    expectArrays("SurfaceCData", {{colours, "uint8 1x1x3 [0|0|0]"},
                                  {sparse(row({0, 1})), "double 1x2 [0 1]"},
                                  {object(scalar(2)), "double 1x1 [2]"},
                                  {zeros({1, 1, 2}), ":SurfaceCDataSize"},
                                  {logical({true}), ":SurfaceCDataType"}});
    // An 0x0 input gains a third dimension of 3, but 1x3 is refused: three columns do not stand in
    // for three pages.
    expectArrays("SurfaceVertexNormals", {{zeros({0, 0}), "double 0x0x3 []"},
                                          {zeros({1, 1, 3}), "double 1x1x3 [0|0|0]"},
                                          {colours, ":SurfaceVertexNormalsType"},
                                          {zeros({1, 3}), ":SurfaceVertexNormalsSize"},
                                          {hugeSparse(), ":Sparse"}});
    expectArrays("SurfaceXYData", {{zeros({2, 2}), "double 2x2 [0 0;0 0]"},
                                   {object(scalar(2)), "double 1x1 [2]"},
                                   {colours, ":SurfaceXYDataSize"},
                                   {cell({nullptr}), ":SurfaceXYDataType"}});

    // A 1x2 input counts as vertical vector data and not as vector data.
    const graphics::datatype::SurfaceXYData oneRow(row({1, 2}));
    EXPECT_TRUE(oneRow.isVerticalVectorData());
    EXPECT_FALSE(oneRow.isVectorData());
}

TEST(TextureColorData, HasItsFourBytesFirstOrLast) {
    const auto bytes = [](const std::vector<std::size_t>& dimensions) {
        return zeros(dimensions, qaUINT8_CLASS);
    };
    // The 4 must be the first or the third dimension: 2x4x2 has it only in the middle and fails. A
    // 4x1 double is refused for its class, yet an 0x0 double becomes uint8 4x0.
    expectArrays("TextureColorData", {
                                         {zeros({0, 0}), "uint8 4x0 []"},
                                         {bytes({4, 0, 2}), "uint8 4x0x2 []"},
                                         {bytes({1, 1, 4}), "uint8 1x1x4 [0|0|0|0]"},
                                         {bytes({2, 4, 2}), ":TextureColorDataSize"},
                                         {bytes({0, 4}), ":TextureColorDataSize"},
                                         {zeros({4, 1}), ":TextureColorDataType"},
                                     });
    // Text differs from arrays: [] stays 0x0 here, and 300 saturates to 255.
    expectTextsAsArrays("TextureColorData",
                        {{"[]", "uint8 0x0 []"}, {"[1;2;3;300]", "uint8 4x1 [1;2;3;255]"}});
}

}  // namespace
}  // namespace vytest
