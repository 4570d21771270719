#include "vyhost/gui/Matrix4x4.h"

#include <stdexcept>

#include "gui/Numbers.h"

namespace gui_objects {

double Matrix4x4d::get(int row, int column) const {
    if (row < 1 || row > 4 || column < 1 || column > 4) {
        throw std::out_of_range("Rows and columns of a 4-by-4 matrix count from 1 to 4.");
    }
    return elements_[4 * (row - 1) + (column - 1)];
}

bool nearlyEqual(const Matrix4x4d& a, const Matrix4x4d& b) {
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 4; ++column) {
            if (!withinTolerance(a.get(row, column), b.get(row, column))) return false;
        }
    }
    return true;
}

}  // namespace gui_objects

namespace vy::objConvert {

using namespace gui_objects;

Matrix4x4d toMatrix4x4d(const qaArray_tag* array) {
    if (!array) throw NullArrayException();
    if (!qaIsNumericArrayType(array)) throw InvalidArrayClassException();
    if (qaGetNumberOfDimensions(array) != 2 || qaGetM(array) != 4 || qaGetN(array) != 4) {
        throw InvalidArrayShapeException();
    }

    const matrix::ArrayPtr doubles(qaMustBe(array, qaDOUBLE_CLASS));
    const auto* data = static_cast<const double*>(qaGetData(doubles.get()));
    const std::size_t stride = qaIsComplex(doubles.get()) ? 2 : 1;
    std::array<double, 16> rowByRow;
    for (std::size_t i = 0; i < 16; ++i) rowByRow[i % 4 * 4 + i / 4] = data[i * stride];
    return Matrix4x4d(rowByRow);
}

AutoPtr<qaArray_tag, QaArrayDtor> toQaArray(const Matrix4x4d& value) {
    AutoPtr<qaArray_tag, QaArrayDtor> array(qaCreateDoubleMatrix(4, 4, qaREAL));
    auto* data = static_cast<double*>(qaGetWritableData(array.get()));
    for (int i = 0; i < 16; ++i) data[i] = value.get(i % 4 + 1, i / 4 + 1);
    return array;
}

}  // namespace vy::objConvert
