/*
 * Gives marker, mesh and patch colours their reading rules, errors, Java converters and
 * registration. Text and host arrays go through the shared styled colour code, which one constant
 * set of rules a type steers. Mesh and patch colours share a Java converter base and differ there
 * in their rules and kind number, while the marker converter comes from a macro.
 */
#include "vydatatypes/color/MarkerMeshPatchColors.h"

#include <string>
#include <vector>

#include "StyledColorDefinition.h"
#include "StyledColorJava.h"
#include "java/JavaInput.h"
#include "java/JavaOutput.h"
#include "java/ValueTester.h"

namespace graphics::datatype {
namespace {

namespace marker = NORVIX::datatypes::MarkerColor;
namespace mesh = NORVIX::datatypes::MeshColor;

// `reportedAs` takes this by reference as a template argument, so it must be a constant with
// static storage; a string literal could not stand in its place.
constexpr auto meshParseError = "NORVIX:datatypes:MeshColor:ParseError";

// Alpha is not taken and logicals count as numbers do, so an array of 4 elements, numeric or
// logical, calls `elementCount`.
constexpr StyledColorRules markerRules{
    .keywordIsColorName = hooked<marker::AmbiguousName>,
    .emptyText = hooked<marker::ParseError>,
    .elementCount = hooked<marker::ValueMustBe3ElementVector>,
};

// Numeric arrays must have 3 elements, but logical ones may have any count: [true false true
// false] gives red 1, green 0, blue 1 and alpha 0, while 2 logicals leave the new value's first
// colour.
constexpr StyledColorRules meshRules{
    .keywordIsColorName = hooked<mesh::AmbiguousName>,
    .emptyText = hooked<mesh::ParseError>,
    .elementCount = hooked<mesh::ValueMustBe3ElementVector>,
    .logicals = StyledColorRules::Logicals::anyCount,
};

// Differs from the mesh rules in that text arrays of any size are read as text, and in that empty
// text raises the patch key under the mesh identifier.
constexpr StyledColorRules patchRules{
    .keywordIsColorName = hooked<mesh::AmbiguousName>,
    .emptyText = reportedAs<NORVIX::datatypes::PatchColor::ParseError, meshParseError>,
    .elementCount = hooked<mesh::ValueMustBe3ElementVector>,
    .anyText = true,
    .logicals = StyledColorRules::Logicals::anyCount,
};

VY_STYLED_JAVA_CONVERTER(MarkerColor, "marker color", true);

// Meshes and patches cross as a `VYMeshColor`: a style code, or -1 and four components, each with
// the kind of colour, which is not read back.

constexpr JavaClass javaMeshColor{"com.quorvane.vy.types.VYMeshColor"};

class MeshColorJavaConverterBase : public AbstractJavaConverter {
public:
    MeshColorJavaConverterBase(const StyledJavaRules& rules, int kind)
        : rules_(rules), kind_(kind) {}

    /// Null for no value, and for a style without keyword.
    ovos::OvoValue to(ovos::OvoValue value) const override {
        if (value.isNull()) return nullptr;
        const JavaStyledColor color = rules_.read(value);
        JavaOutput out(getEnv());
        // A keyword crosses as its code and the kind, a colour as four doubles and the kind. Each
        // argument list must match its constructor signature in order and type.
        if (color.style != rules_.colorCode) {
            if (!rules_.style().keywordOf(color.style)) return nullptr;
            return out.newObject(javaMeshColor, "(II)V", {color.style, kind_}).release();
        }
        return out
            .newObject(javaMeshColor, "(DDDDI)V",
                       {color.red, color.green, color.blue, color.alpha, kind_})
            .release();
    }

    ovos::OvoValue from(ovos::OvoValue object) const override {
        JNIEnv* env = getEnv();
        const jobject given = javaObjectOf(object);
        // Both checks come before `JavaInput` calls methods of the class on the object.
        requireJavaObject(given, rules_.description);
        requireJavaInstance(env, given, javaMeshColor);
        const JavaInput in(env, given, javaMeshColor);
        const int style = in.callInt("getStyle");
        // The colour's own code is tested here as well, so the style must have a keyword for it
        // too, or every colour would be refused.
        if (!rules_.style().keywordOf(style)) {
            const SourceLine where = SourceLine::current();
            throwError(java_keys::key_InvalidStyle(rules_.typeName, std::to_string(style),
                                                   where.file, where.lineText()));
        }
        // Components are fetched for the colour code alone; a keyword is complete without them.
        if (style != rules_.colorCode) return rules_.make({style});
        const std::optional<std::vector<double>> components = in.callDoubles("getComponents");
        // The indexing below needs four components. Further ones are ignored: of five, the first
        // four are read.
        if (!components || components->size() < 4) ColorBase::throwBadColorValue();
        const std::vector<double>& c = *components;
        return rules_.make({style, c[0], c[1], c[2], c[3]});
    }

    // Mesh and patch converters give the same class name, so the name alone does not tell them
    // apart.
    const char* getJavaTypeName() const override { return javaMeshColor.dotted; }

private:
    // Only a reference is kept, so the rules must outlive the converter.
    const StyledJavaRules& rules_;
    const int kind_;
};

VY_STYLED_JAVA_RULES(MeshColor, "mesh color", true);
VY_STYLED_JAVA_RULES(PatchColor, "patch color", true);

// Kind 0 marks a mesh colour and 3, below, a patch colour. As `from` does not read the kind, a
// mix-up would not show in a round trip.
struct MeshColorJavaConverter final : MeshColorJavaConverterBase {
    MeshColorJavaConverter() : MeshColorJavaConverterBase(MeshColorJavaRules, 0) {}
};
struct PatchColorJavaConverter final : MeshColorJavaConverterBase {
    PatchColorJavaConverter() : MeshColorJavaConverterBase(PatchColorJavaRules, 3) {}
};

}  // namespace

// The value is read in full first and then handed to another constructor of the type, so an error
// in the text comes before any object is made.
MarkerColor::MarkerColor(const char* text)
    : MarkerColor(styledColorFromText<MarkerColor>(text, markerRules)) {}
MeshColor::MeshColor(const char* text)
    : MeshColor(styledColorFromText<MeshColor>(text, meshRules)) {}
PatchColor::PatchColor(const char* text)
    : PatchColor(styledColorFromText<PatchColor>(text, patchRules)) {}

// Reached from `setColorFromString` for text that is no name, code or numbers. The key is the
// type's own, but the identifier is the one shared with RGBA colours.
void MarkerColor::handleParseError() const {
    throwWithIdentifier<marker::ParseError>(rgbaParseError);
}
void MeshColor::handleParseError() const { throwWithIdentifier<mesh::ParseError>(rgbaParseError); }
void PatchColor::handleParseError() const {
    throwWithIdentifier<NORVIX::datatypes::PatchColor::ParseError>(rgbaParseError);
}

// The text constructors above name the same rules; keep the two in step, or the same text would
// read differently by each way.
VY_DEFINE_STYLED_COLOR_CONVERSIONS(MarkerColor, markerRules);
VY_DEFINE_STYLED_COLOR_CONVERSIONS(MeshColor, meshRules);
VY_DEFINE_STYLED_COLOR_CONVERSIONS(PatchColor, patchRules);

VY_DEFINE_STYLE(MarkerColorStyle);
VY_DEFINE_STYLE(MeshColorStyle);
VY_DEFINE_STYLE(PatchColorStyle);

VY_DEFINE_STYLED_COLOR_DATA_TYPE(MarkerColor);
VY_DEFINE_STYLED_COLOR_DATA_TYPE(MeshColor);
VY_DEFINE_STYLED_COLOR_DATA_TYPE(PatchColor);

VY_DEFINE_REGISTRATION(MarkerColor, MarkerColorJavaConverter);
VY_DEFINE_REGISTRATION(MeshColor, MeshColorJavaConverter);
VY_DEFINE_REGISTRATION(PatchColor, PatchColorJavaConverter);

VY_JAVA_TESTER(MarkerColor, new MarkerColor, MarkerColorJavaConverter);
VY_JAVA_TESTER(MeshColor, new MeshColor, MeshColorJavaConverter);
VY_JAVA_TESTER(PatchColor, new PatchColor, PatchColorJavaConverter);

}  // namespace graphics::datatype
