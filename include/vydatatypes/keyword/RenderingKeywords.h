#pragma once

#include "vydatatypes/core/KeywordType.h"

namespace graphics::datatype {

// clang-format off

/// No keyword has the code 0.
VY_KEYWORD_TYPE(RenderEngineType, /*default*/ Painters,
    (Painters, 1, "painters"), (Opengl, 3, "opengl"), (Zbuffer, 2, "zbuffer", hidden));

VY_KEYWORD_TYPE(EraseMode, /*default*/ Normal,
    (Normal, 0, "normal"), (Xor, 1, "xor"), (Background, 2, "background"), (None, 3, "none"));

VY_KEYWORD_TYPE(VY1DrawStyle, /*default*/ Normal,
    (Normal, 0, "normal"), (Fast, 1, "fast"));

VY_KEYWORD_TYPE(SortMethod, /*default*/ Depth,
    (Depth, 0, "depth"), (Childorder, 1, "childorder"));

VY_KEYWORD_TYPE(SubsampleType, /*default*/ Off,
    (Off, 0, "off"), (Uniform, 1, "uniform"), (Random, 2, "random"));

VY_KEYWORD_TYPE(BackFaceCulling, /*default*/ None,
    (None, 0, "none"), (Front, 1, "front"), (Back, 2, "back"));

VY_KEYWORD_TYPE(Lighting, /*default*/ None,
    (None, 0, "none"), (Flat, 1, "flat"), (Gouraud, 2, "gouraud"), (Phong, 3, "phong", hidden));

VY_KEYWORD_TYPE(LightStyle, /*default*/ Infinite,
    (Infinite, 0, "infinite"), (Local, 1, "local"), (Ambient, 2, "ambient", hidden));

VY_KEYWORD_TYPE(BackFaceLighting, /*default*/ Reverselit,
    (Reverselit, 0, "reverselit"), (Unlit, 1, "unlit"), (Lit, 2, "lit"));

VY_KEYWORD_TYPE(Histogram2Lighting, /*default*/ Lit,
    (Lit, 0, "lit"), (Flat, 1, "flat"), (None, 2, "none"));

VY_KEYWORD_TYPE(ImageInterpolationType, /*default*/ Nearest,
    (Nearest, 0, "nearest"), (Bilinear, 1, "bilinear"));

/// Code 0 is the hidden keyword and comes last.
VY_KEYWORD_TYPE(MeshStyle, /*default*/ None,
    (Both, 1, "both"), (Row, 2, "row"), (Column, 3, "column"), (None, 0, "none", hidden));

VY_KEYWORD_TYPE(TextureColorType, /*default*/ Truecolor,
    (Truecolor, 0, "truecolor"), (Truecoloralpha, 1, "truecoloralpha"), (Uri, 2, "uri"));

VY_KEYWORD_TYPE(TextureSamplingFilterType, /*default*/ Nearest,
    (Nearest, 0, "nearest"), (Linear, 1, "linear"), (Bilinear, 2, "bilinear"),
    (Trilinear, 3, "trilinear"));

// clang-format on

}  // namespace graphics::datatype
