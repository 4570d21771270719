#include <iostream>

#include "vydatatypes/Module.h"
#include "vydatatypes/keyword/Keywords.h"
#include "vydatatypes/shaped/PatchData.h"

using namespace graphics::datatype;

int main() {
    NVInitialize_vydatatypes();

    // Through the repository, as the host sets a property.
    using Type = EnumValueDataType<LineStyle>;
    const auto& text = registeredConversion("asciiString", Type::getDataTypeName());
    const ovos::OwnedValue style(Type::getType(), text.from("--"));
    std::cout << "dashed: " << style.as<LineStyle>()->isDashed() << '\n';

    // Or with the value classes themselves.
    try {
        const matrix::ArrayPtr zero(qaCreateDoubleScalar(0));
        PatchFaces faces(zero.get());
    } catch (const Error<NORVIX::vy::shaped_arrays::PatchFacesRange>& error) {
        std::cout << error.GetID() << '\n';
    }
}
