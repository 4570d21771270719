/*
 * Registers `handle` and the graphics and layout classes below it, each superclass before its
 * subclasses, because `addSuperclass` raises an error for an unknown class.
 */
#include "vyhost/objects/GraphicsClasses.h"

#include "vyhost/objects/Class.h"

namespace vyhost {

void defineGraphicsClasses() {
    defineClass("handle");
    defineClass("norvix.graphics.Graphics", {.superclasses = {"handle"}});
    for (const char* name :
         {"norvix.graphics.GraphicsPlaceholder", "norvix.ui.Root", "norvix.ui.Figure"})
        defineClass(name, {.superclasses = {"norvix.graphics.Graphics"}});
    defineClass("norvix.ui.layout.LayoutOptions", {.superclasses = {"handle"}});
}

}  // namespace vyhost
