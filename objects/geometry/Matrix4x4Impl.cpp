#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/core/PlainText.h"
#include "vydatatypes/geometry/Boxes.h"
#include "vyhost/foundation/Memory.h"
#include "vyhost/gui/NumericParsers.h"

#include "frame/TypeDefinition.h"
#include "java/GenericJavaConverter.h"

VY_MESSAGE_KEY(NORVIX::datatypes::Matrix4x4DataType, ArrayClass,
               "NORVIX:datatypes:Matrix4x4DataType:ArrayClass", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::Matrix4x4DataType, ArrayNull,
               "NORVIX:datatypes:Matrix4x4DataType:ArrayNull", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::Matrix4x4DataType, ArrayShape,
               "NORVIX:datatypes:Matrix4x4DataType:ArrayShape", 0);

namespace graphics::datatype {
namespace {

namespace keys = NORVIX::datatypes::Matrix4x4DataType;
using gui_objects::Matrix4x4d;

const Matrix4x4d& matrixOf(ovos::OvoValue value) {
    static const Matrix4x4d identity;
    return value.isNull() ? identity : *value.as<const Matrix4x4d>();
}

}  // namespace

/// Null gives the identity's array.
ovos::OvoValue Matrix4x4MC::to(ovos::OvoValue value) const {
    return vy::objConvert::toQaArray(matrixOf(value)).release();
}

/// Null gives the identity.
ovos::OvoValue Matrix4x4MC::from(ovos::OvoValue array) const {
    if (array.isNull()) return new Matrix4x4d;
    try {
        return new Matrix4x4d(vy::objConvert::toMatrix4x4d(array.as<const qaArray_tag>()));
    } catch (const gui_objects::NullArrayException&) {
        throwError<keys::ArrayNull>();
    } catch (const gui_objects::InvalidArrayClassException&) {
        throwError<keys::ArrayClass>();
    } catch (const gui_objects::InvalidArrayShapeException&) {
        throwError<keys::ArrayShape>();
    }
}

/// Row by row, as "[1 0 0 0;0 1 0 0;0 0 1 0;0 0 0 1]".
ovos::OvoValue Matrix4x4SC::to(ovos::OvoValue value) const {
    if (value.isNull()) return utStrdup("[1 0 0 0; 0 1 0 0; 0 0 1 0; 0 0 0 1]");
    const Matrix4x4d& matrix = matrixOf(value);
    std::string text = "[";
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 4; ++column) {
            text += formatNumber(matrix.get(row, column));
            text += column < 4 ? " " : row < 4 ? ";" : "]";
        }
    }
    return utStrdup(text.c_str());
}

ovos::OvoValue Matrix4x4SC::from(ovos::OvoValue text) const {
    return new Matrix4x4d(
        gui_objects::convert_from_string_utils::parse_4x4_double(text.as<const char>()));
}

VY_DEFINE_DATA_TYPE(Matrix4x4, new Matrix4x4d, .sizeInBits = 1024, .valueSizeInBytes = 128);
VY_DEFINE_REGISTRATION(Matrix4x4, GenericJavaConverter<Matrix4x4MC>);

}  // namespace graphics::datatype
