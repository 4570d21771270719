#pragma once

namespace vydatatypes {

/// Making one registers the property types of RegistrationOrder.inc with the current engine.
class RegisterGeneratedOVOSClasses {
public:
    RegisterGeneratedOVOSClasses();
};

}  // namespace vydatatypes
