/*
 * Data type for doubles that must be finite, written as templates over the scalar class and
 * instantiated here for `Finite`. Values are heap objects: `copy` and the `from` conversions
 * allocate them and `destroy` deletes them, while null stands for a missing value. Converters for
 * host arrays, text and Java objects sit beside the type, and `registerRangedScalarType` registers
 * all of them together.
 */
#include "vydatatypes/scalar/Finite.h"

#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

#include "vydatatypes/core/JavaConverter.h"
#include "vydatatypes/core/PlainText.h"
#include "vyhost/array/Array.h"
#include "vyhost/foundation/Memory.h"
#include "vyhost/gui/NumericParsers.h"
#include "vyhost/objects/Repository.h"

#include "scalar/VYDouble.h"

namespace graphics::datatype {
namespace {

using Bare = component_NORVIX::catalog_datatypes::key_InvalidFiniteValue;

template <class Scalar>
const Scalar* scalarOf(ovos::OvoValue value) {
    return value.as<const Scalar>();
}

/// One value for every engine's data type, never destroyed. File-local, so that the library does
/// not export it from the exported templates.
template <class Scalar>
const Scalar* processDefault() {
    static const Scalar* const made = new Scalar;
    return made;
}

template <class Scalar>
class RangedDoubleJavaConverter : public AbstractJavaConverter {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override {
        // Null passes through as a null Java object, unlike the array converter, which turns it
        // into 0.
        return value.isNull() ? nullptr
                              : newVYDouble(getEnv(), scalarOf<Scalar>(value)->getValue());
    }
    ovos::OvoValue from(ovos::OvoValue object) const override {
        // A missing object has an error of its own, raised before the number is read; a number out
        // of range gets the finite-value error instead.
        if (!javaObjectOf(object))
            throwError<component_NORVIX::catalog_JavaConversion::key_InvalidValue>();
        const double value = readVYDouble(getEnv(), javaObjectOf(object));
        if (!FiniteRange::isInRange(value)) throwInvalidFiniteValue();
        return new Scalar(value);
    }
    const char* getJavaTypeName() const override { return vyDouble.dotted; }
};

}  // namespace

bool FiniteRange::isInRange(double value) {
    // One comparison rejects both infinities and NaN: infinity exceeds the largest double, and a
    // comparison with NaN is false. The largest double itself, of either sign, is in range.
    return std::abs(value) <= std::numeric_limits<double>::max();
}

template <class Scalar>
RangedScalarTDataType<Scalar>::RangedScalarTDataType(const char* name)
    : DataTypeBase(DataTypeFacts{.name = "", .sizeInBits = 64, .valueSizeInBytes = 8}),
      name_(orEmpty(name)) {}

template <class Scalar>
ovos::OvoValue RangedScalarTDataType<Scalar>::getDefaultValue() const {
    // Returns the shared object, not a copy. Passing it to `destroy` would leave later defaults
    // pointing at freed memory, so a caller that needs a value of its own must use `copy`.
    return processDefault<Scalar>();
}

template <class Scalar>
bool RangedScalarTDataType<Scalar>::isEqual(ovos::OvoValue first, ovos::OvoValue second) const {
    // With one null the values differ and with two they are equal; the getters below are reached
    // only with two objects.
    if (first.isNull() || second.isNull()) return first == second;
    return scalarOf<Scalar>(first)->getValue() == scalarOf<Scalar>(second)->getValue();
}

template <class Scalar>
ovos::OvoOrderRelation RangedScalarTDataType<Scalar>::compare(ovos::OvoValue first,
                                                              ovos::OvoValue second) const {
    using enum ovos::OvoOrderRelation;
    // Two missing values are equal, as `isEqual` has them.
    if (first.isNull() || second.isNull()) return first == second ? Equal : Unordered;
    const double a = scalarOf<Scalar>(first)->getValue(), b = scalarOf<Scalar>(second)->getValue();
    // For 1 and 2, `b > a` holds and the result is Less; swapped, it is Greater. Zero and negative
    // zero compare equal.
    return a == b ? Equal : b > a ? Less : Greater;
}

template <class Scalar>
ovos::OvoValue RangedScalarTDataType<Scalar>::copy(ovos::OvoValue value) const {
    return value.isNull() ? nullptr : new Scalar(*scalarOf<Scalar>(value));
}

template <class Scalar>
void RangedScalarTDataType<Scalar>::destroy(ovos::OvoValue value) const {
    delete value.as<Scalar>();
}

template <class Scalar>
ovos::OvoValue RangedDoubleMC<Scalar>::to(ovos::OvoValue value) const {
    return qaCreateDoubleScalar(value.isNull() ? 0.0 : scalarOf<Scalar>(value)->getValue());
}

template <class Scalar>
ovos::OvoValue RangedDoubleMC<Scalar>::from(ovos::OvoValue array) const {
    const auto* input = array.as<const qaArray_tag>();
    // The order matters: null is ruled out before the array is inspected, and the shape is checked
    // before the number is read. Text, complex values and larger arrays get the same error as an
    // infinity.
    if (!input || !qaIsRealScalar(input) || !FiniteRange::isInRange(qaGetScalar(input)))
        throwInvalidFiniteValue();
    return new Scalar(qaGetScalar(input));
}

template <class Scalar>
ovos::OvoValue RangedDoubleSC<Scalar>::to(ovos::OvoValue value) const {
    // Null becomes an empty string, while a number is written between square brackets. Both are
    // fresh duplicates, so the result does not depend on the temporary string.
    if (value.isNull()) return utStrdup("");
    return utStrdup(('[' + formatNumber(scalarOf<Scalar>(value)->getValue()) + ']').c_str());
}

template <class Scalar>
ovos::OvoValue RangedDoubleSC<Scalar>::from(ovos::OvoValue text) const {
    double value;
    try {
        value = gui_objects::convert_from_string_utils::parse_double_scalar(
            orEmpty(text.as<const char>()));
    } catch (const gui_objects::convert_from_string_utils::ParseException&) {
        // Replaces the parser's exception with this type's own, so callers need not know which
        // parser is used.
        throw Bare();
    }
    return new Scalar(value);
}

// Delegates to the file-local converter, which holds no state, so a temporary one per call is
// enough.
template <class Scalar>
ovos::OvoValue RangedDoubleJC<Scalar>::to(ovos::OvoValue value) const {
    return RangedDoubleJavaConverter<Scalar>().to(value);
}

template <class Scalar>
ovos::OvoValue RangedDoubleJC<Scalar>::from(ovos::OvoValue object) const {
    return RangedDoubleJavaConverter<Scalar>().from(object);
}

template <class Scalar>
const char* RangedDoubleJC<Scalar>::getJavaTypeName() const {
    return vyDouble.dotted;
}

namespace {

/// Keeps a data type reachable until the process ends, as its engine's repository relies on.
ovos::OvoDataType* kept(ovos::OvoDataType* type) {
    static std::mutex mutex;
    // The vector is allocated and never deleted, so the types are not destroyed by static clean-up
    // at exit. Its growth moves only the owning pointers, which keeps the returned address valid.
    // The mutex serves engines that register at the same time.
    static auto* const types = new std::vector<std::unique_ptr<ovos::OvoDataType>>;
    const std::scoped_lock lock(mutex);
    types->emplace_back(type);
    return type;
}

}  // namespace

// Each call makes a new type object with its own converters, so every engine that registers gets
// its own.
template <class Scalar>
void registerRangedScalarType(const char* name) {
    registerType(
        kept(new RangedScalarTDataType<Scalar>(name)), std::make_unique<RangedDoubleMC<Scalar>>(),
        std::make_unique<RangedDoubleSC<Scalar>>(), std::make_unique<RangedDoubleJC<Scalar>>());
}

// The template bodies live in this source file, so another scalar class needs the same set of
// instantiations here before other sources can link against it.
template class RangedScalarTDataType<Finite>;
template class RangedDoubleMC<Finite>;
template class RangedDoubleSC<Finite>;
template class RangedDoubleJC<Finite>;
template void registerRangedScalarType<Finite>(const char* name);

void registerFiniteDataType() { registerRangedScalarType<Finite>("Finite"); }

}  // namespace graphics::datatype
