/*
 * Pairs short type names with class names in two fixed tables and serves them as maps built at
 * first use: type to class, class back to type, and a merged map that takes in the UI components
 * too. The reverse and merged maps are copied from the class-name map, so the moment of their
 * first use decides what they start with. Two test hooks edit the class-name map and its reverse.
 * The wrappers at the end let the host call those hooks through one gateway, which checks the
 * arguments, turns them into strings and runs the hook.
 */
#include "vydatatypes/core/ClassNameTable.h"

#include <iostream>
#include <utility>

#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/core/SharedErrors.h"
#include "vyhost/array/Gateway.h"
#include "vyhost/array/Strings.h"
#include "vyhost/array/Text.h"
#include "vyhost/foundation/Unicode.h"

// Covers a null argument, a wrong class and a wrong shape alike; a missing string element has an
// error of its own.
VY_MESSAGE_KEY(NORVIX::string, MustBeStringScalarOrCharacterVector,
               "NORVIX:string:MustBeStringScalarOrCharacterVector", 0);

namespace vydatatypes::typemap {
namespace {

using Pair = ClassNameMap::value_type;

// clang-format off
const Pair graphicsObjects[] = {
    {"axes", "norvix.graphics.axis.Axes"},
    {"axes", "norvix.ui.control.UIAxes"},
    {"vygroup", "norvix.graphics.primitive.Group"},
    {"image", "norvix.graphics.primitive.Image"},
    {"light", "norvix.graphics.primitive.Light"},
    {"line", "norvix.graphics.primitive.Line"},
    {"line", "norvix.graphics.chart.primitive.Line"},
    {"line", "norvix.graphics.chart.primitive.ConstantLine"},
    {"line", "norvix.graphics.chart.primitive.FunctionLine"},
    {"line", "norvix.graphics.chart.primitive.tall.Line"},
    {"patch", "norvix.graphics.primitive.Patch"},
    {"rectangle", "norvix.graphics.primitive.Rectangle"},
    {"surface", "norvix.graphics.primitive.Surface"},
    {"surface", "norvix.graphics.chart.primitive.Surface"},
    {"text", "norvix.graphics.primitive.Text"},
    {"root", "norvix.ui.Root"},
    {"vytransform", "norvix.graphics.primitive.Transform"},
    {"figure", "norvix.ui.Figure"},
    {"uimenu", "norvix.ui.container.Menu"},
    {"uicontextmenu", "norvix.ui.container.ContextMenu"},
    {"uicontrol", "norvix.ui.control.UIControl"},
    {"uicontainer", "norvix.ui.container.internal.UIContainer"},
    {"vyjavacomponent", "norvix.ui.container.internal.JavaWrapper"},
    {"uipanel", "norvix.ui.container.Panel"},
    {"uiflowcontainer", "norvix.ui.container.internal.UIFlowContainer"},
    {"uigridcontainer", "norvix.ui.container.internal.UIGridContainer"},
    {"uitoolbar", "norvix.ui.container.Toolbar"},
    {"uipushtool", "norvix.ui.container.toolbar.PushTool"},
    {"uisplittool", "norvix.ui.container.toolbar.SplitTool"},
    {"uitogglesplittool", "norvix.ui.container.toolbar.ToggleSplitTool"},
    {"uitoggletool", "norvix.ui.container.toolbar.ToggleTool"},
    {"uibuttongroup", "norvix.ui.container.ButtonGroup"},
    {"uitabgroup", "norvix.ui.container.TabGroup"},
    {"uitable", "norvix.ui.control.Table"},
    {"uitab", "norvix.ui.container.Tab"},
    {"legend", "norvix.graphics.illustration.Legend"},
    {"colorbar", "norvix.graphics.illustration.ColorBar"},
    {"polaraxes", "norvix.graphics.axis.PolarAxes"},
    {"geoaxes", "norvix.graphics.axis.GeographicAxes"},
    {"mapaxes", "carta.graphics.axis.MapAxes"},
    {"area", "norvix.graphics.chart.primitive.Area"},
    {"bar", "norvix.graphics.chart.primitive.Bar"},
    {"contour", "norvix.graphics.chart.primitive.Contour"},
    {"errorbar", "norvix.graphics.chart.primitive.ErrorBar"},
    {"iconchart", "carta.graphics.chart.primitive.IconChart"},
    {"quiver", "norvix.graphics.chart.primitive.Quiver"},
    {"scatter", "norvix.graphics.chart.primitive.Scatter"},
    {"bubblechart", "norvix.graphics.chart.primitive.BubbleChart"},
    {"scatter", "norvix.graphics.chart.primitive.tall.Scatter"},
    {"stair", "norvix.graphics.chart.primitive.Stair"},
    {"stem", "norvix.graphics.chart.primitive.Stem"},
    {"annotationpane", "norvix.graphics.shape.internal.AnnotationPane"},
    {"arrowshape", "norvix.graphics.shape.Arrow"},
    {"doubleendarrowshape", "norvix.graphics.shape.DoubleEndArrow"},
    {"textarrowshape", "norvix.graphics.shape.TextArrow"},
    {"lineshape", "norvix.graphics.shape.Line"},
    {"ellipseshape", "norvix.graphics.shape.Ellipse"},
    {"rectangleshape", "norvix.graphics.shape.Rectangle"},
    {"textboxshape", "norvix.graphics.shape.TextBox"},
    {"animatedline", "norvix.graphics.animation.AnimatedLine"},
    {"histogram", "norvix.graphics.chart.primitive.Histogram"},
    {"histogram2", "norvix.graphics.chart.primitive.Histogram2"},
    {"categoricalhistogram", "norvix.graphics.chart.primitive.categorical.Histogram"},
    {"graphplot", "norvix.graphics.chart.primitive.GraphPlot"},
    {"binscatter", "norvix.graphics.chart.primitive.Binscatter"},
    {"functioncontour", "norvix.graphics.function.FunctionContour"},
    {"functionline", "norvix.graphics.function.FunctionLine"},
    {"parameterizedfunctionline", "norvix.graphics.function.ParameterizedFunctionLine"},
    {"functionsurface", "norvix.graphics.function.FunctionSurface"},
    {"parameterizedfunctionsurface", "norvix.graphics.function.ParameterizedFunctionSurface"},
    {"implicitfunctionline", "norvix.graphics.function.ImplicitFunctionLine"},
    {"implicitfunctionsurface", "norvix.graphics.function.ImplicitFunctionSurface"},
    {"axestoolbar", "norvix.ui.controls.AxesToolbar"},
    {"tiledlayout", "norvix.graphics.layout.TiledChartLayout"},
    {"constantline", "norvix.graphics.chart.decoration.ConstantLine"},
    {"constantplane", "norvix.graphics.chart.decoration.ConstantPlane"},
    {"constantregion", "norvix.graphics.chart.decoration.ConstantRegion"},
    {"bubblelegend", "norvix.graphics.illustration.BubbleLegend"},
};

// These rows go into the UI component map and the merged map, but not into the class-name map or
// its reverse. A row that must also be found from its class name belongs in the table above.
const Pair uiComponents[] = {
    {"uiwyraairspeed", "Wyra.ui.control.AirspeedIndicator"},
    {"uiwyraaltimeter", "Wyra.ui.control.Altimeter"},
    {"uiwyrahorizon", "Wyra.ui.control.ArtificialHorizon"},
    {"uiwyraclimb", "Wyra.ui.control.ClimbIndicator"},
    {"uiwyraegt", "Wyra.ui.control.EGTIndicator"},
    {"uiwyraheading", "Wyra.ui.control.HeadingIndicator"},
    {"uiwyrarpm", "Wyra.ui.control.RPMIndicator"},
    {"uiwyraturn", "Wyra.ui.control.TurnCoordinator"},
    {"uibutton", "norvix.ui.control.Button"},
    {"uicheckbox", "norvix.ui.control.CheckBox"},
    {"uicheckboxtree", "norvix.ui.container.CheckBoxTree"},
    {"uidatepicker", "norvix.ui.control.DatePicker"},
    {"uidiscreteknob", "norvix.ui.control.DiscreteKnob"},
    {"uidropdown", "norvix.ui.control.DropDown"},
    {"uieditfield", "norvix.ui.control.EditField"},
    {"uifilepicker", "norvix.ui.control.FilePicker"},
    {"uigridlayout", "norvix.ui.container.GridLayout"},
    {"uigauge", "norvix.ui.control.Gauge"},
    {"uiimage", "norvix.ui.control.Image"},
    {"uiknob", "norvix.ui.control.Knob"},
    {"uilabel", "norvix.ui.control.Label"},
    {"uilamp", "norvix.ui.control.Lamp"},
    {"uilineargauge", "norvix.ui.control.LinearGauge"},
    {"uilistbox", "norvix.ui.control.ListBox"},
    {"uininetydegreegauge", "norvix.ui.control.NinetyDegreeGauge"},
    {"uinumericeditfield", "norvix.ui.control.NumericEditField"},
    {"uiradiobutton", "norvix.ui.control.RadioButton"},
    {"uirockerswitch", "norvix.ui.control.RockerSwitch"},
    {"uisemicirculargauge", "norvix.ui.control.SemicircularGauge"},
    {"uislider", "norvix.ui.control.Slider"},
    {"uirangeslider", "norvix.ui.control.RangeSlider"},
    {"uispinner", "norvix.ui.control.Spinner"},
    {"uistatebutton", "norvix.ui.control.StateButton"},
    {"uiswitch", "norvix.ui.control.Switch"},
    {"uitextarea", "norvix.ui.control.TextArea"},
    {"uitogglebutton", "norvix.ui.control.ToggleButton"},
    {"uitoggleswitch", "norvix.ui.control.ToggleSwitch"},
    {"uitree", "norvix.ui.container.Tree"},
    {"uitreenode", "norvix.ui.container.TreeNode"},
    {"uitimescope", "norvix.ui.scope.TimeScope"},
    {"uihtml", "norvix.ui.control.HTML"},
    {"uihyperlink", "norvix.ui.control.Hyperlink"},
    {"uiaccordion", "norvix.ui.container.internal.Accordion"},
    {"uiaccordionpanel", "norvix.ui.container.internal.AccordionPanel"},
    {"uiprogressindicator", "norvix.ui.control.internal.ProgressIndicator"},
    {"uicircularprogressindicator", "norvix.ui.control.internal.CircularProgressIndicator"},
    {"uicolorpicker", "norvix.ui.control.ColorPicker"},
    {"uieditor", "norvix.ui.control.internal.Editor"},
};
// clang-format on

// A multimap keeps pairs of one key in the order of their insertion.
ClassNameMap& classNames() {
    // Rows go in as the table lists them, so their order matters within one type: for "axes",
    // norvix.graphics.axis.Axes comes before norvix.ui.control.UIAxes. The map is not const
    // because the test hooks edit it in place, and callers that hold a pointer to it see those
    // edits.
    static ClassNameMap view(std::begin(graphicsObjects), std::end(graphicsObjects));
    return view;
}

const ClassNameMap& getUIComponentTypeMap() {
    // Const, unlike the class-name map: no hook edits it, so the rows copied from it into the
    // merged map cannot fall out of step with it.
    static const ClassNameMap table(std::begin(uiComponents), std::end(uiComponents));
    return table;
}

// Each view below copies what the class-name view holds at its first use. A throw while it is
// filled leaves it unmade, and the next call fills it again.
ClassNameMap& reverseClassNames() {
    // Key and value change places: {"light", "norvix.graphics.primitive.Light"} becomes
    // {"norvix.graphics.primitive.Light", "light"}. Classes that share a type each keep an entry,
    // so the five "line" rows of the table give five keys that lead back to "line". The call to
    // classNames() makes the source map first if nothing has used it yet.
    static ClassNameMap view = [] {
        ClassNameMap reverse;
        for (const auto& [type, className] : classNames()) reverse.emplace(className, type);
        return reverse;
    }();
    return view;
}

const ClassNameMap& mergedTypeNames() {
    // Once made, this map is cut off from the class-name map. A type added through
    // testAddClassToMap shows up here only if the add came before the first call, and a later
    // removal does not reach it.
    static const ClassNameMap view = [] {
        ClassNameMap merged(getUIComponentTypeMap());
        merged.insert(classNames().begin(), classNames().end());
        return merged;
    }();
    return view;
}

void printClassNameMaps() {
    std::cout << "ClassNameMap" << std::endl;
    for (const auto& [type, className] : classNames())
        std::cout << "  type: " << type << " class name: " << className << std::endl;
    std::cout << "ReverseClassNameMap" << std::endl;
    // The reverse map is keyed by class name, so the two bindings swap places here; with the order
    // of the first loop, each would carry the other's label.
    for (const auto& [className, type] : reverseClassNames())
        std::cout << "  class name: " << className << " type: " << type << std::endl;
}

// Being noreturn, it lets gatewayText go on after each check without an else branch or a dummy
// result.
[[noreturn]] void throwMustBeString() {
    graphics::datatype::throwDirectly<NORVIX::string::MustBeStringScalarOrCharacterVector>();
}

/// A char row (the empty one included), a 0-by-0 char array, or a string array of one present
/// element.
std::string gatewayText(const qaArray_tag* argument) {
    // A null pointer is refused before any host query receives it.
    if (!argument) throwMustBeString();
    if (qaIsChar(argument)) {
        const std::size_t rows = qaGetM(argument);
        const bool flat = qaGetNumberOfDimensions(argument) == 2;
        // The shape must be two-dimensional with one row, or exactly 0-by-0. So 1-by-5 and 1-by-0
        // pass, while 2-by-3, 0-by-3 and 1-by-5-by-2 are refused.
        if (!flat || (rows != 1 && !(rows == 0 && qaGetN(argument) == 0))) throwMustBeString();
        return rq::i18n::to_string(matrix::get_ustring(argument));
    }
    if (!Quorvane::String::isString(argument)) throwMustBeString();
    const Quorvane::String::String strings = Quorvane::String::getString(argument);
    // The count is checked before front(), which needs an element to exist. That element can still
    // be absent, which is why it is tested separately before it is dereferenced.
    if (strings.size() != 1) throwMustBeString();
    if (!strings.front()) graphics::datatype::throwMissingNotSupported();
    return rq::i18n::to_string(*strings.front());
}

void gateway(int nlhs, qaArray_tag* plhs[], int nrhs, const qaArray_tag* prhs[],
             void (*hook)(std::string, std::string)) {
    // Exactly two inputs and at most one output are accepted. The reads of prhs[0] and prhs[1]
    // below count on these helpers not returning when a count is wrong.
    if (nlhs > 1) matrix::detail::error_maxlhs();
    if (nrhs > 2) matrix::detail::error_maxrhs();
    if (nrhs < 2) matrix::detail::error_minrhs();
    if (!prhs) throwMustBeString();
    // Both texts are read before the hook runs, so a bad second argument leaves the maps as they
    // were.
    std::string typeName = gatewayText(prhs[0]);
    std::string className = gatewayText(prhs[1]);
    hook(std::move(typeName), std::move(className));
    // Asking for an output is what turns on the printing, which comes after the hook and so shows
    // the maps with its change made. With no output requested, the hook runs silently. A null plhs
    // still prints but stores no result.
    if (nlhs == 1) {
        printClassNameMaps();
        if (plhs) plhs[0] = qaCreateDoubleScalar(1.0);
    }
}

}  // namespace

// The pointers returned by these three functions are never null and refer to static maps, so
// callers must not delete them.
const ClassNameMap* getClassNameMap() { return &classNames(); }
const ClassNameMap* getReverseClassNameMap() { return &reverseClassNames(); }
const ClassNameMap* getMergedObjectAndUIComponentTypeMap() { return &mergedTypeNames(); }

void testAddClassToMap(std::string typeName, std::string className) {
    ClassNameMap& names = classNames();
    // The reverse map is fetched before anything is added, because its first use copies the
    // class-name map. Made after the first emplace, it would already hold the new pair and would
    // then receive it a second time.
    ClassNameMap& reverse = reverseClassNames();
    // A type name that is already present leaves both maps alone, even when the class name is new:
    // adding another class under "line" does nothing.
    if (names.contains(typeName)) return;
    // The first emplace copies both strings, since the second one still needs them and may then
    // move from them.
    names.emplace(typeName, className);
    reverse.emplace(std::move(className), std::move(typeName));
}

void testRemoveClassFromMap(std::string typeName, std::string className) {
    // Fetched before the erase for the same reason as in testAddClassToMap: a reverse map first
    // made afterwards would be copied from a table that had already lost the type.
    ClassNameMap& reverse = reverseClassNames();
    // Erasing by key drops each pair under the type name, whatever class name was passed.
    classNames().erase(typeName);
    reverse.erase(className);
}

}  // namespace vydatatypes::typemap

// Gives the add hook the argument form the host calls with; checks, conversion and the optional
// output are left to the gateway, as they are for the remove wrapper below.
void addClassToTypeMapWrapper(int nlhs, qaArray_tag* plhs[], int nrhs, const qaArray_tag* prhs[]) {
    vydatatypes::typemap::gateway(nlhs, plhs, nrhs, prhs, vydatatypes::typemap::testAddClassToMap);
}

void removeClassFromTypeMapWrapper(int nlhs, qaArray_tag* plhs[], int nrhs,
                                   const qaArray_tag* prhs[]) {
    vydatatypes::typemap::gateway(nlhs, plhs, nrhs, prhs,
                                  vydatatypes::typemap::testRemoveClassFromMap);
}
