#include <gtest/gtest.h>

#include "vydatatypes/core/TypedEnumStringType.h"
#include "vydatatypes/keyword/Keywords.h"
#include "vyhost/objects/Engine.h"

#include "support/Types.h"

namespace vytest {
namespace {

using namespace graphics::datatype;
using Keywords = std::vector<std::string>;

/// The code that a text gives, or the end of the identifier of the error it raises.
std::string codeOf(const Type& type, const char* text) {
    std::string code;
    const Error error =
        errorOf([&] { code = std::to_string(*type.fromText(text).as<signed char>()); });
    return error.id.empty() ? code : error.id.substr(error.id.rfind(':'));
}

TEST(KeywordTypes, AreAllRegistered) {
    int keywordTypes = 0;
    for (const Type& type : Type::all())
        keywordTypes += dynamic_cast<const VYTypedEnumStringType*>(type.get()) != nullptr;
    EXPECT_EQ(keywordTypes, 83);
}

TEST(KeywordTypes, HaveOneDataTypePerEngineWhoeverMakesItFirst) {
    const VYTypedEnumStringType* first = nullptr;
    {
        const vyhost::Engine engine;
        first = EnumValueDataType<ActivePosition>::getType();
        EXPECT_EQ(Type("ActivePosition").get(), first);
        EXPECT_EQ(EnumValueDataType<ActivePosition>::getType(), first);
    }
    const vyhost::Engine other;
    EXPECT_NE(Type("ActivePosition").get(), first);
    EXPECT_EQ(Type("ActivePosition")->getDefaultValue(), first->getDefaultValue());
    // The data type of an engine that has gone stays usable.
    EXPECT_EQ(first->getEnumLength(), 2);
}

TEST(KeywordTypes, FindAWholeKeywordOrTheOneThatATextBegins) {
    struct Case {
        const char* type;
        const char* text;
        const char* code;
    };
    constexpr auto refused = ":InvalidEnumValue";
    const Case cases[] = {
        {"LineStyle", "-", "0"},
        {"LineStyle", " - - ", "1"},
        {"LineStyle", "-.-", refused},
        {"MarkerStyle", "|", "13"},
        {"MarkerStyle", "v", "7"},
        {"MarkerStyle", "circle", refused},
        {"PrimMarkerStyle", "v", "13"},
        {"PrimMarkerStyle", "t", "8"},
        {"PrimMarkerStyle", "downtriangle", "7"},
        {"PrimMarkerStyle", "p", refused},
        {"PrimMarkerStyle", "pe", "11"},
        {"PrimLineStyle", "dashe", "1"},
        {"PrimLineStyle", "dash", refused},
        {"PrimLineStyle", "-", refused},
        {"RenderEngineType", "z", "2"},
        {"RenderEngineType", "o", "3"},
        {"GridMajorMinor", "major", "0"},
        {"GridMajorMinor", "majora", "1"},
        {"GridMajorMinor", "ma", refused},
        {"BackFaceCulling", "n", "0"},
        {"HandleVisibility", "o", refused},
        {"HandleVisibility", "of", "2"},
        {"EraseMode", "x", "1"},
        {"EraseMode", "n", refused},
        {"BusyAction", "manual", refused},
        {"AutoManual", "AUTO", "0"},
        {"ActivePosition", "o", "1"},
        {"ColorType", "truecolor", "1"},
        {"ColorType", "truec", refused},
        {"ColorType", "texture", "3"},
        {"BubbleLegendLocationType", "northe", refused},
        {"BubbleLegendLocationType", "northeasto", "12"},
        {"BubbleLegendLocationType", "best", refused},
        {"CategoryOrder", "d", refused},
        {"CategoryOrder", "man", "3"},
        {"ColorbarLocationType", "m", "8"},
        {"ColorbarLocationType", "northeast", refused},
        {"DensityScale", "count", "2"},
        {"HistogramNorm", "COUNT", "0"},
        {"HistogramNorm", "co", refused},
        {"HistogramNorm", "pd", "5"},
        {"HistogramNorm", " count density ", "1"},
        {"HistogramBinMethod", "month", "10"},
        {"HistogramBinMethod", "s", refused},
        {"HistogramBinMethod", "se", "15"},
        {"HistogramBinMethod", "ma", "16"},
        {"Histogram2BinMethod", "manual", "4"},
        {"Histogram2BinMethod", "sturges", refused},
        {"Histogram2Style", "bar", "0"},
        {"HistogramStyle", "bar3", refused},
        {"HorizontalVertical", "h", "1"},
        {"LegendInsideLocationType", "south", "2"},
        {"LegendInsideLocationType", "sou", refused},
        {"LegendInsideLocationType", "north", "5"},
        {"LegendLocationType", "no", refused},
        {"LegendLocationType", "non", "18"},
        {"LegendLocationType", "besto", "17"},
        {"LegendDisplayType", "OFF", "1"},
        {"ImageInterpolationType", "linear", refused},
        {"LineDetailReduction", "p", "1"},
        {"Lighting", "phong", "3"},
        {"Lighting", "lit", refused},
        {"LightStyle", "ambient", "2"},
        {"BackFaceLighting", "lit", "2"},
        {"Histogram2Lighting", "lit", "0"},
        {"Histogram2Lighting", "gouraud", refused},
        {"LimitSpec", "st", "3"},
        {"LimitSpec", "ti", refused},
        {"LineCap", "r", "2"},
        {"LineJoin", "round", "2"},
        {"WideLineRenderer", "none", refused},
        {"ColorbarCDataMapping", "direct", "2"},
        {"ColorbarCDataMapping", "direct0", "3"},
        {"ColorbarCDataMapping", "dir", refused},
        {"CDataMapping", "scaled", "0"},
        {"CDataMapping", "none", refused},
        {"AlphaDataMapping", "direct", "2"},
        {"GeographicAxesMapLayout", "c", "2"},
        {"MapAxesMapLayout", "maximized", "2"},
        {"NextPlot", "REPLACE", "2"},
        {"NextPlot", "replace children", "3"},
        {"NextPlot", "rep", refused},
        {"AxesNextPlot", "replaceall", "3"},
        {"AxesNextPlot", "new", refused},
        {"PieChartLabelStyle", "n", refused},
        {"PieChartLabelStyle", "namep", "4"},
        {"PickableParts", "none", "1"},
        {"SubsampleType", "r", "2"},
        {"Units", "characters", "5"},
        {"Units", "c", refused},
        {"Units", "d", "6"},
        {"UnitsWithData", "characters", "2"},
        {"UnitsWithData", "d", refused},
        {"UnitsWithData", "da", "6"},
        {"PaperUnits", "p", "3"},
        {"PaperUnits", "pixels", refused},
        {"TickDir", "b", "2"},
        {"ClippingStyle", "3dbox", "1"},
        {"AxisScale", "l", refused},
        {"AxisScale", "Log", "1"},
        {"ClockDirection", "clockwise", "1"},
        {"ClockDirection", " counter clockwise", "0"},
        {"AxisXLocation", "o", "2"},
        {"AxisTopBottom", "o", refused},
        {"AnyLocation", "bottom", "3"},
        {"AxisYLocation", "right", "1"},
        {"MeshStyle", "none", "0"},
        {"MeshStyle", "column", "3"},
        {"TextureColorType", "uri", "2"},
        {"TextureSamplingFilterType", "tri", "3"},
        {"FontWeight", "demi", "2"},
        {"FontWeight", "light", "0"},
        {"FontWeight", "bold", "3"},
        {"FontAngle", "oblique", "2"},
        {"FontUnits", "devicepixels", "5"},
        {"VerticalAlignment", "middle", "3"},
        {"StringBinding", "slice", "1"},
        {"StringBinding", "slice2d", "2"},
        {"TextInterpreter", "latex", "2"},
        {"HorizontalAlignment", "c", "1"},
        {"Padding", "normal", "1"},
        {"Padding", "normalized", "5"},
        {"Padding", "compact", "2"},
        {"TileSpacing", "none", "4"},
        {"TileArrangement", "rowmajor", refused},
        {"TileIndexing", "c", "1"},
    };
    for (const Case& lookup : cases)
        EXPECT_EQ(codeOf(lookup.type, lookup.text), lookup.code)
            << lookup.type << " " << lookup.text;
}

TEST(KeywordTypes, TakeOneTextAloneOrInACellOfOne) {
    constexpr auto notOneText = ":InvalidEnumValueFor", empty = ":InvalidValue";
    expectArrays("LineStyle", {
                                  {chars(" - - "), "char 1x2 '--'"},
                                  {strings({"NONE"}), "char 1x4 'none'"},
                                  {cell({chars("-.")}), "char 1x2 '-.'"},
                                  {cell({chars("--"), chars("-")}), notOneText},
                                  {cell({nullptr}), notOneText},
                                  {cell({cell({chars("-")})}), notOneText},
                                  {scalar(1), notOneText},
                                  {strings({missing}), notOneText},
                                  {charMatrix({"-", ":"}), notOneText},
                                  {strings({""}), empty},
                                  {chars(""), empty},
                                  {chars("-.-"), ":InvalidEnumValue"},
                                  {nullptr, "char 0x0 ''"},
                              });
    expectTexts(
        "RenderEngineType",
        {{"zbuffer", "zbuffer"}, {"", ":InvalidEnumValue"}, {nullptr, ":InvalidEnumValue"}});
    expectTexts("SortMethod", {{"", ":InvalidEnumValue"}});

    const Type lineStyle("LineStyle");
    const Error error = errorOf([&] { lineStyle.fromText(nullptr); });
    EXPECT_EQ(error.arguments, (Keywords{"", "'-' | '--' | ':' | '-.' | 'none'"}));

    // A code that no keyword names goes out as no value does.
    const RenderEngineType unnamed(RenderEngineType::value(0));
    EXPECT_EQ(Type("RenderEngineType").toText(&unnamed), "null");
    EXPECT_EQ(Type("RenderEngineType").toArray(&unnamed), "char 0x0 ''");
}

TEST(KeywordTypes, GiveBackEveryKeywordButOfferOnlyTheVisibleOnes) {
    const std::pair<Type, Keywords> offers[] = {
        {"RenderEngineType", {"painters", "opengl"}},
        {"CategoryOrder", {"ascend", "descend", "data"}},
        {"HistogramBinMethod", {"auto", "scott", "fd", "integers", "sturges", "sqrt"}},
        {"Histogram2BinMethod", {"auto", "scott", "fd", "integers"}},
        {"LineCap", {"none", "square"}},
        {"GeographicAxesMapLayout", {"normal", "maximized"}},
        {"MapAxesMapLayout", {"normal", "cartographic"}},
        {"Units", {"inches", "centimeters", "characters", "normalized", "points", "pixels"}},
        {"UnitsWithData",
         {"inches", "centimeters", "characters", "normalized", "points", "pixels", "data"}},
        {"MeshStyle", {"both", "row", "column"}},
        {"FontWeight", {"normal", "bold"}},
        {"Padding", {"loose", "compact", "tight"}},
        {"TileSpacing", {"loose", "compact", "tight", "none"}},
        {"LegendInsideLocationType",
         {"southeast", "southwest", "south", "northeast", "northwest", "north", "east", "west"}},
    };
    for (const auto& [type, offered] : offers) {
        EXPECT_EQ(type.possibleValues(), offered) << type->getName();
        const auto* keywords = dynamic_cast<const VYTypedEnumStringType*>(type.get());
        for (const std::string& keyword : keywords->getEnumStrings())
            EXPECT_EQ(type.textToText(keyword.c_str()), keyword) << type->getName();
    }
    const Error error = errorOf([] { Type("Padding").fromArray(scalar(1)); });
    EXPECT_EQ(error.id, "NORVIX:datatypes:InvalidEnumValueFor");
    EXPECT_EQ(error.arguments, Keywords{"'loose' | 'compact' | 'tight'"});
}

TEST(KeywordTypes, DefaultToTheirOwnCode) {
    const std::pair<Type, const char*> defaults[] = {
        {"MarkerStyle", "none"},
        {"PrimMarkerStyle", "none"},
        {"RenderEngineType", "painters"},
        {"ColorbarCDataMapping", "scaled"},
        {"FontWeight", "light"},
        {"MeshStyle", "none"},
        {"Units", "inches"},
        {"HorizontalVertical", "vertical"},
        {"LegendInsideLocationType", "southeast"},
        {"AxesNextPlot", "add"},
        {"TickDir", "in"},
        {"TextureSamplingFilterType", "nearest"},
    };
    for (const auto& [type, keyword] : defaults) {
        EXPECT_EQ(type.toText(type->getDefaultValue()), keyword);
        EXPECT_EQ(type->getDefaultValue().as<void>(), type->getDefaultValue().as<void>());
    }
    EXPECT_TRUE(ColorbarCDataMapping().isScaled());
    EXPECT_TRUE(MeshStyle().isNone());
    EXPECT_EQ(FontWeight().getIntValue(), FontWeight::kLight);
    EXPECT_EQ(RenderEngineType().Value(), RenderEngineType::kPainters);
    EXPECT_TRUE(ClippingStyle(ClippingStyle::k3dbox).is3dbox());
    EXPECT_TRUE(Units(Units::kCharacters) == Units(Units::value(5)));
    EXPECT_FALSE(Units(Units::kCharacters) == Units(Units::kPixels));
    EXPECT_EQ(TileIndexing::getClassName(), "TileIndexing");
    EXPECT_STREQ(Type("TileIndexing")->getDeclarationName(), "TileIndexing*");
    EXPECT_STREQ(EnumValueDataType<TextInterpreter>::getDataTypeName(),
                 "norvix.graphics.datatype.TextInterpreter");
}

}  // namespace
}  // namespace vytest
