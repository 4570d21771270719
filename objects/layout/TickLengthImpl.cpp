#include "vydatatypes/layout/TickLength.h"

#include <string>

#include "array/ShapedDefinition.h"
#include "java/JavaOutput.h"
#include "java/ValueTester.h"
#include "layout/JavaDoubles.h"

namespace graphics::datatype {

// clang-format off

VY_DEFINE_SHAPED_TYPE(TickLength,
    (.defaultText = "[0.01 0.025]", .empty = Empty::Tested, .asRow = AsRow::UnlessEmpty),
    (isTwoValues, .shape = Shape::Pair, .elements = finiteElements));

// clang-format on

namespace java_keys = component_NORVIX::catalog_JavaConversion;

ovos::OvoValue TickLengthJavaConverter::to(ovos::OvoValue value) const {
    const auto* lengths = value.as<const TickLength>();
    const qaArray_tag* array = lengths ? lengths->getPtr() : nullptr;
    if (!array || qaGetClassID(array) != qaDOUBLE_CLASS || qaGetNumberOfElements(array) != 2)
        return nullptr;
    return JavaOutput(getEnv())
        .newDoubles(std::span(static_cast<const double*>(qaGetData(array)), 2))
        .release();
}

ovos::OvoValue TickLengthJavaConverter::from(ovos::OvoValue other) const {
    const jobject object = javaObjectOf(other);
    if (!object) throwEmptyArrayInvalid();
    const std::vector<double> values = readJavaDoubles(getEnv(), object);
    if (values.size() != 2)
        throwArraySizeMustEqual2(java_keys::key_ArraySizeMustEqual2(std::to_string(values.size())));

    const matrix::ArrayPtr array(qaCreateNumericMatrix(1, 2, qaDOUBLE_CLASS, qaREAL));
    std::copy(values.begin(), values.end(), static_cast<double*>(qaGetWritableData(array.get())));
    try {
        return new TickLength(array.get());
    } catch (const foundation::core::except::IUserException&) {
        throwInvalidTickLength();
    }
}

const char* TickLengthJavaConverter::getJavaTypeName() const { return javaDoubleArray.dotted; }

void throwArraySizeMustEqual2(const java_keys::key_ArraySizeMustEqual2& key) { throwError(key); }
void throwEmptyArrayInvalid(const java_keys::key_EmptyArrayInvalid& key) { throwError(key); }
void throwInvalidTickLength(const java_keys::key_InvalidTickLength& key) { throwError(key); }

VY_OWN_JAVA_CONVERTER(TickLength);
VY_JAVA_TESTER(TickLength, new TickLength, TickLengthJavaConverter);

}  // namespace graphics::datatype
