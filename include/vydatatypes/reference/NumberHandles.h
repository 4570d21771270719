#pragma once

#include <string>

#include "vydatatypes/Export.h"
#include "vyhost/foundation/Exception.h"
#include "vyhost/objects/Conversion.h"
#include "vyhost/objects/Object.h"

// Numbers that name graphics objects. The host's handle table holds them; the conversion from
// "double" to "norvix.graphics.datatype.OvoInterface", registered before every type, connects it
// with the object system. -1 names no object, 0 is the root's.

namespace graphics::datatype {

/// A number that names no live object.
class VYDATATYPES_API InvalidDoubleHandleException
    : public foundation::core::except::Exception<foundation::core::except::IUserException,
                                                 std::exception, void> {
public:
    InvalidDoubleHandleException();
    InvalidDoubleHandleException(const InvalidDoubleHandleException& other);
    ~InvalidDoubleHandleException() noexcept override;

    std::string GetID() const override;
    std::u16string GetUnicodeMessageTxt() const override;
    const char* what() const noexcept override;
    const InvalidDoubleHandleException* clone() const override;
    [[noreturn]] void rethrow() const override;

private:
    std::string id_;
    std::string message_;
};

/// The conversion that the current engine has, or null.
VYDATATYPES_API const ovos::OvoTypeConversion* getDoubleConversionSlot();
/// Adds the conversion to the current engine unless it has one.
VYDATATYPES_API void registerDoubleToOvoInterfaceConversion();
/// Forgets, in the current engine, that the root has been given 0, so that it is given 0 again.
VYDATATYPES_API void clearRootHandleAssigned();

/// Gives a figure the integer `number`; false when the host refuses it, or for a null object.
VYDATATYPES_API bool assignFigureIntegerHandle(ovos::OvoInterfacePtr object, int number);
/// Forgets the number; one that names nothing is ignored.
VYDATATYPES_API void ovos_destroy_handle(double number);

// The hooks of the simulation product, whose objects have numbers of their own. Each can be set
// once in the process; later calls leave it as it is.

using IsHandleVortembaOVOSObjectFcn = bool (*)(double number);
using VortembaHandleToOvoIConvertFcn = ovos::OvoInterface* (*)(double number);
using IsOvoIDerivedFromVortembaObjectFcn = bool (*)(ovos::OvoInterface* object);

VYDATATYPES_API void setIsHandleVortembaOVOSObjectFcn(IsHandleVortembaOVOSObjectFcn function);
VYDATATYPES_API void setVortembaHandleToOvoIConvertFcn(VortembaHandleToOvoIConvertFcn function);
VYDATATYPES_API void setIsOvoIDerivedFromVortembaObjectFcn(
    IsOvoIDerivedFromVortembaObjectFcn function);
/// The stored hook itself, which the caller reads; it is never called here.
VYDATATYPES_API IsOvoIDerivedFromVortembaObjectFcn& getIsOvoIDerivedFromVortembaObjectFcn();

/// False, and null, without the hooks.
VYDATATYPES_API bool isHandleVortembaOVOSObject(double number);
VYDATATYPES_API ovos::OvoInterface* convertVortembaHandleToOvoInterface(double number);

namespace test {

/// On: every number given out from then on is recorded. Off: the recorded numbers are destroyed,
/// in ascending order, and forgotten.
VYDATATYPES_API void enableDoubleHandleTracking(bool on);

}  // namespace test
}  // namespace graphics::datatype
