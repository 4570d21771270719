#include "vydatatypes/layout/Tick.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "vydatatypes/core/ElementView.h"

#include "array/ShapedDefinition.h"
#include "java/JavaOutput.h"
#include "java/ValueTester.h"
#include "layout/JavaDoubles.h"

namespace graphics::datatype {
namespace {

template <class T>
bool isStrictlyIncreasing(std::span<const T> values) {
    for (std::size_t i = 1; i < values.size(); ++i) {
        const T before = values[i - 1], after = values[i];
        if constexpr (std::is_floating_point_v<T>) {
            constexpr T largest = std::numeric_limits<T>::max();
            if (std::isnan(before) || std::isnan(after)) return false;
            if (std::abs(before) > largest && std::abs(after) > largest) return false;
        }
        if (!(before < after)) return false;
    }
    return true;
}

constexpr auto increasing = [](auto values) { return isStrictlyIncreasing(values); };

}  // namespace

// clang-format off

VY_DEFINE_SHAPED_TYPE(Tick,
    (.asRow = AsRow::UnlessEmpty),
    (isVector, .shape = Shape::Vector,
     .elements = require<shape_keys::TickPredicate>(increasing)));
VY_DEFINE_ELEMENT_RULE(Tick, isIncreasing, increasing);

VY_DEFINE_SHAPED_TYPE(TickAny, (.defaultText = "[]"));

// clang-format on

std::vector<double> convertTickDataToVector(const Tick& ticks) {
    const qaArray_tag* array = ticks.getPtr();
    if (!array || !numeric.contains(qaGetClassID(array))) return {};
    return matrix::visitNumericClass(qaGetClassID(array), [&]<class T>(std::type_identity<T>) {
        const ArrayElementRange<T> parts = realPartRange<T>(array);
        return std::vector<double>(parts.begin(), parts.end());
    });
}

Tick convertVectorToTickData(const std::vector<double>& values) {
    if (values.empty()) return Tick();
    const matrix::ArrayPtr array(qaCreateNumericMatrix(1, values.size(), qaDOUBLE_CLASS, qaREAL));
    std::copy(values.begin(), values.end(), static_cast<double*>(qaGetWritableData(array.get())));
    return Tick(array.get());
}

Tick removeInfsFromTickData(const Tick& ticks) {
    std::vector<double> values = convertTickDataToVector(ticks);
    std::erase_if(values,
                  [](double x) { return std::abs(x) > std::numeric_limits<double>::max(); });
    return convertVectorToTickData(values);
}

ovos::OvoValue TickJavaConverter::to(ovos::OvoValue value) const {
    const auto* ticks = value.as<const Tick>();
    if (!ticks) return nullptr;
    return JavaOutput(getEnv()).newDoubles(convertTickDataToVector(*ticks)).release();
}

ovos::OvoValue TickJavaConverter::from(ovos::OvoValue other) const {
    const jobject object = javaObjectOf(other);
    if (!object) return new Tick;
    const std::vector<double> values = readJavaDoubles(getEnv(), object);
    try {
        return new Tick(convertVectorToTickData(values));
    } catch (const foundation::core::except::IUserException&) {
        throwMonotonicallyIncrease();
    }
}

const char* TickJavaConverter::getJavaTypeName() const { return javaDoubleArray.dotted; }

void throwMonotonicallyIncrease(
    const component_NORVIX::catalog_JavaConversion::key_MonotonicallyIncrease& key) {
    throwError(key);
}

VY_OWN_JAVA_CONVERTER(Tick);
VY_JAVA_TESTER(Tick, new Tick, TickJavaConverter);

}  // namespace graphics::datatype
