#pragma once

#include "vydatatypes/core/SharedErrors.h"

// Where a key has a source file and a line as its last two arguments, the comment leaves them out.

VY_MESSAGE_KEY(component_NORVIX::catalog_JavaConversion, key_NullEnumerated,
               "NORVIX:JavaConversion:NullEnumerated", 1);
/// The name of the type, and the refused keyword.
VY_MESSAGE_KEY(component_NORVIX::catalog_JavaConversion, key_InvalidStyle,
               "NORVIX:JavaConversion:InvalidStyle", 4);

namespace graphics::datatype {

namespace java_keys = component_NORVIX::catalog_JavaConversion;

/// A place in the source. As a default argument, `SourceLine::current()` is the caller's.
struct SourceLine {
    static SourceLine current(const char* sourceFile = __builtin_FILE(),
                              int sourceLine = __builtin_LINE()) {
        return {sourceFile, sourceLine};
    }
    std::string lineText() const { return std::to_string(line); }

    const char* file;
    int line;
};

}  // namespace graphics::datatype
