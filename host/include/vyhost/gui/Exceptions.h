#pragma once

#include <exception>

#include "vyhost/Export.h"

/// These are no user errors: they have no identifier, and callers tell them apart by class.
namespace gui_objects {

struct VYHOST_API NullArrayException : std::exception {
    const char* what() const noexcept override;
};

struct VYHOST_API InvalidArrayClassException : std::exception {
    const char* what() const noexcept override;
};

struct VYHOST_API InvalidArrayShapeException : std::exception {
    const char* what() const noexcept override;
};

struct VYHOST_API InvalidArrayDataException : std::exception {
    const char* what() const noexcept override;
};

struct VYHOST_API InvalidWidthException : std::exception {
    const char* what() const noexcept override;
};

struct VYHOST_API InvalidInsetException : std::exception {
    const char* what() const noexcept override;
};

struct VYHOST_API IntOverflowException : std::exception {
    const char* what() const noexcept override;
};

struct VYHOST_API RectangleCrossedPointsException : std::exception {
    const char* what() const noexcept override;
};

namespace convert_from_string_utils {

struct VYHOST_API ParseException : std::exception {
    const char* what() const noexcept override;
};

}  // namespace convert_from_string_utils
}  // namespace gui_objects
