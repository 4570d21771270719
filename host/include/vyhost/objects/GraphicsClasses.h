#pragma once

#include "vyhost/Export.h"

namespace vyhost {

/// Adds to the current engine, where they are missing, the classes that graphics objects belong
/// to: "handle"; "norvix.graphics.Graphics", derived from it, with the graphics classes
/// "norvix.graphics.GraphicsPlaceholder", "norvix.ui.Root" and "norvix.ui.Figure"; and
/// "norvix.ui.layout.LayoutOptions", a handle class. None has properties: the classes of real
/// objects derive from them and add their own.
VYHOST_API void defineGraphicsClasses();

}  // namespace vyhost
