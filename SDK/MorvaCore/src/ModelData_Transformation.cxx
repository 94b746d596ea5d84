#include "ModelData_Transformation.hxx"

#include <cmath>

#include <gp_Mat.hxx>
#include <gp_Quaternion.hxx>
#include <gp_Vec.hxx>

namespace morva {

void ModelData_Transformation::SetRotationPart(double r00, double r01, double r02,
                                               double r10, double r11, double r12,
                                               double r20, double r21, double r22)
{
    const gp_Mat matrix(r00, r01, r02, r10, r11, r12, r20, r21, r22);
    const double scale = myTrsf.ScaleFactor();
    const gp_XYZ translation = myTrsf.TranslationPart();
    gp_Trsf rotation;
    rotation.SetRotation(gp_Quaternion(matrix));
    rotation.SetTranslationPart(translation);
    myTrsf = rotation;
    if (scale != 1.0) {
        myTrsf.SetScaleFactor(scale);
    }
}

void ModelData_Transformation::Rotation(gp_XYZ& axis, double& angle) const
{
    if (!myTrsf.GetRotation(axis, angle)) {
        axis = gp_XYZ(0.0, 0.0, 1.0);
        angle = 0.0;
    }
}

double ModelData_Transformation::RotationValue(int row, int column) const
{
    // The homogeneous vectorial part is the rotation without the scale.
    return myTrsf.HVectorialPart().Value(row + 1, column + 1);
}

bool ModelData_Transformation::IsIdentity() const
{
    constexpr double kTolerance = 1e-12;
    if (std::abs(myTrsf.ScaleFactor() - 1.0) > kTolerance
        || myTrsf.TranslationPart().Modulus() > kTolerance) {
        return false;
    }
    const gp_Mat& matrix = myTrsf.HVectorialPart();
    for (int row = 1; row <= 3; ++row) {
        for (int column = 1; column <= 3; ++column) {
            const double expected = row == column ? 1.0 : 0.0;
            if (std::abs(matrix.Value(row, column) - expected) > kTolerance) {
                return false;
            }
        }
    }
    return true;
}

} // namespace morva
