#pragma once

#include "vydatatypes/core/JavaConverter.h"
#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/core/ShapedArray.h"

VY_SHAPE_KEYS(ColorOrder);
VY_SHAPE_KEY(ColorOrderRange);

VY_MESSAGE_KEY(component_NORVIX::catalog_JavaConversion, key_NullColorOrder,
               "NORVIX:JavaConversion:NullColorOrder", 0);
VY_MESSAGE_KEY(component_NORVIX::catalog_JavaConversion, key_ColorOrderMustHaveOneElement,
               "NORVIX:JavaConversion:ColorOrderMustHaveOneElement", 0);
VY_MESSAGE_KEY(component_NORVIX::catalog_JavaConversion, key_InvalidColorOrder,
               "NORVIX:JavaConversion:InvalidColorOrder", 0);

namespace graphics::datatype {

/// The colours that a plot cycles through: rows of red, green and blue, double or single, each in
/// [0, 1].
VY_SHAPED_TYPE(ColorOrder, ArrayBase, isColorOrder);

/// A colour order as the inspector's array of `java.awt.Color`. Alpha is dropped on the way in;
/// components travel as floats.
class VYDATATYPES_API ColorOrderJavaConverter : public AbstractJavaConverter {
public:
    /// Null for no value, for a value without array and when the Java classes are missing.
    ovos::OvoValue to(ovos::OvoValue value) const override;
    ovos::OvoValue from(ovos::OvoValue object) const override;
    const char* getJavaTypeName() const override;
};

}  // namespace graphics::datatype
