#include <iostream>

#include "vydatatypes/Module.h"
#include "vydatatypes/keyword/Keywords.h"
#include "vydatatypes/scalar/Finite.h"
#include "vydatatypes/shaped/PatchData.h"
#include "vyhost/foundation/Memory.h"

using namespace graphics::datatype;

int main() {
    NVInitialize_vydatatypes();

    // Through the repository, as the host sets a property.
    using Type = EnumValueDataType<LineStyle>;
    const auto& text = registeredConversion("asciiString", Type::getDataTypeName());
    const ovos::OwnedValue style(Type::getType(), text.from("--"));
    std::cout << "dashed: " << style.as<LineStyle>()->isDashed() << '\n';

    // Or with the data type's and the conversions' own classes.
    const RangedScalarTDataType<Finite> finite("Finite");
    const matrix::ArrayPtr half(qaCreateDoubleScalar(0.5));
    const ovos::OwnedValue number(&finite, RangedDoubleMC<Finite>().from(half.get()));
    const vyhost::UtPtr<char> shown(RangedDoubleSC<Finite>().to(number.get()).as<char>());
    std::cout << finite.getName() << ": " << shown.get() << " as "
              << RangedDoubleJC<Finite>().getJavaTypeName() << '\n';

    // Or with the value classes themselves.
    try {
        const matrix::ArrayPtr zero(qaCreateDoubleScalar(0));
        PatchFaces faces(zero.get());
    } catch (const Error<NORVIX::vy::shaped_arrays::PatchFacesRange>& error) {
        std::cout << error.GetID() << '\n';
    }
}
