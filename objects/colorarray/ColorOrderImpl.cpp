/*
 * Defines the ColorOrder array type, a floating matrix of three columns whose elements are finite
 * and within [0, 1], and carries it to and from Java. Outwards, each row becomes a
 * `java.awt.Color`, and the array of them is wrapped in a `ColorArray`. Inwards, the colours are
 * unpacked into a new double matrix, and the ColorOrder constructor judges the result. Faulty
 * colours on that path share one error, `key_InvalidColorOrder`, while a null object and an empty
 * list have their own.
 */
#include "vydatatypes/colorarray/ColorOrder.h"

#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "vyhost/foundation/Exception.h"

#include "array/ShapedDefinition.h"
#include "java/JavaInput.h"
#include "java/JavaOutput.h"
#include "java/ValueTester.h"

namespace graphics::datatype {
namespace {

/// The first element that is not finite decides; otherwise one outside [0, 1] refuses.
constexpr auto colorOrderElements = []<class T>(std::span<const T> values) -> Refusal {
    // NaN fails these comparisons, so it reaches the loop below and is refused there.
    if (allOf(values, [](T x) { return (x >= 0) & (x <= 1); })) return accepted;
    bool outside = false;
    for (const T x : values) {
        // Order among the elements matters: {2, NaN, Inf} is refused as `NaN`, {2, Inf, NaN} as
        // `Inf`, and {2, 0, 1} as out of range once the loop has ended.
        if (std::isnan(x)) return refusal<shape_keys::NaN>;
        if (std::abs(x) > std::numeric_limits<T>::max()) return refusal<shape_keys::Inf>;
        outside = outside || x < 0 || x > 1;
    }
    return outside ? refusal<shape_keys::ColorOrderRange> : accepted;
};

constexpr JavaClass colorArray{"com.quorvane.nvwidgets.inspector.types.ColorArray"};
constexpr JavaClass javaColor{"java.awt.Color"};
// JNI knows an array class by its descriptor, so that is given beside the readable name.
constexpr JavaClass javaColors{"java.awt.Color[]", "[Ljava/awt/Color;"};

// `T` must match the array's class, because the data pointer is cast to it. Doubles are narrowed
// to float, so 0.1 comes back from Java as about 0.1000000015.
template <class T>
LocalRef<> colorsToJava(JavaOutput& out, const qaArray_tag* array) {
    const std::size_t rows = qaGetM(array);
    const T* data = static_cast<const T*>(qaGetData(array));
    // Elements lie column by column: with two rows, the second colour takes elements 1, 3 and 5.
    return out.newArray(javaColor, rows, [&](std::size_t i) {
        return out.newObject(javaColor, "(FFF)V",
                             {static_cast<float>(data[i]), static_cast<float>(data[rows + i]),
                              static_cast<float>(data[2 * rows + i])});
    });
}

// Being `[[noreturn]]`, it can end a handler in a function that must return a value.
[[noreturn]] void throwInvalidColorOrder() { throwError<java_keys::key_InvalidColorOrder>(); }

/// The red, green and blue of one `java.awt.Color`.
std::vector<float> componentsOf(JNIEnv* env, jobject color) {
    if (!color || !isJavaInstance(env, color, javaColor)) throwInvalidColorOrder();
    // A null argument makes `getRGBComponents` allocate the array it returns, which holds red,
    // green, blue and alpha.
    const LocalRef<> components =
        JavaInput(env, color, javaColor).callObject("getRGBComponents", "([F)[F", {jobject()});
    if (!components) throwInvalidColorOrder();
    std::vector<float> values = JavaInput(env, components.get(), javaFloatArray).floats();
    if (values.size() < 3) throwInvalidColorOrder();
    // Drops the alpha, for which the matrix has no column.
    values.resize(3);
    return values;
}

}  // namespace

// clang-format off

VY_DEFINE_SHAPED_TYPE(ColorOrder,
    (.defaultText = "[0 1 1]", .empty = Empty::Tested, .emptyShape = {0, 3}),
    (isColorOrder, .columns = 3, .classes = floating, .sparse = Sparse::Scanned,
     .elements = elementRule<double, float>(colorOrderElements)));

// clang-format on

ovos::OvoValue ColorOrderJavaConverter::to(ovos::OvoValue value) const {
    // A missing value and a ColorOrder without array both become null in Java.
    const qaArray_tag* array = value.isNull() ? nullptr : value.as<const ColorOrder>()->getPtr();
    if (!array) return nullptr;
    JavaOutput out(getEnv());
    // The shape rule admits floating classes, so whatever is not single is read as double.
    const LocalRef<> colors = qaGetClassID(array) == qaSINGLE_CLASS
                                  ? colorsToJava<float>(out, array)
                                  : colorsToJava<double>(out, array);
    const std::string signature = "([Ljava/awt/Color;)L" + colorArray.slashed() + ";";
    return out.callStatic(colorArray, "newInstance", signature.c_str(), {colors}).release();
}

ovos::OvoValue ColorOrderJavaConverter::from(ovos::OvoValue other) const {
    JNIEnv* env = getEnv();
    const jobject object = javaObjectOf(other);
    // Tested ahead of the class check so that null gets its own error.
    if (!object) throwError<java_keys::key_NullColorOrder>();
    requireJavaInstance(env, object, colorArray);
    const JavaInput input(env, object, colorArray);
    const LocalRef<> colors = input.callObject("getColorArray", "()[Ljava/awt/Color;");
    if (!colors) input.failed("getColorArray");
    const JavaInput list(env, colors.get(), javaColors);
    const int count = list.length();
    if (count == 0) throwError<java_keys::key_ColorOrderMustHaveOneElement>();

    // The holder frees the matrix if a colour further on turns out to be invalid. The matrix is
    // double even when the order that went out was single.
    const matrix::ArrayPtr array(qaCreateDoubleMatrix(count, 3, qaREAL));
    double* data = static_cast<double*>(qaGetWritableData(array.get()));
    for (int i = 0; i < count; ++i) {
        // The temporary from `element(i)` lasts until the end of the statement, so the reference
        // stays valid throughout the call.
        const std::vector<float> rgb = componentsOf(env, list.element(i).get());
        for (std::size_t c = 0; c < 3; ++c) data[c * count + i] = rgb[c];
    }
    try {
        // `array` still owns its matrix here and releases it on return as well as on error. User
        // errors from the constructor are replaced; other exceptions pass through.
        return new ColorOrder(array.get());
    } catch (const foundation::core::except::IUserException&) {
        throwInvalidColorOrder();
    }
}

const char* ColorOrderJavaConverter::getJavaTypeName() const { return colorArray.dotted; }

VY_OWN_JAVA_CONVERTER(ColorOrder);
VY_JAVA_TESTER(ColorOrder, new ColorOrder, ColorOrderJavaConverter);

}  // namespace graphics::datatype
