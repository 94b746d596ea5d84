// A rigid placement with an optional uniform scale: the SDK's 3D
// transformation, held as an Open CASCADE gp_Trsf.
#pragma once

#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>
#include <gp_XYZ.hxx>

#include "Base_Macros.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_Transformation
{
public:
    //! The identity.
    ModelData_Transformation() = default;
    explicit ModelData_Transformation(const gp_Trsf& trsf) : myTrsf(trsf) {}

    //! Sets the rotation part from its nine values, row by row. The values
    //! must form a rotation (orthonormal, determinant 1).
    void SetRotationPart(double r00, double r01, double r02,
                         double r10, double r11, double r12,
                         double r20, double r21, double r22);
    //! The rotation as an axis through the origin and an angle in radians.
    void Rotation(gp_XYZ& axis, double& angle) const;
    //! The value of the rotation part at (row, column), 0-based.
    double RotationValue(int row, int column) const;

    gp_XYZ TranslationPart() const { return myTrsf.TranslationPart(); }
    void SetTranslationPart(const gp_XYZ& translation) { myTrsf.SetTranslationPart(translation); }

    double ScaleFactor() const { return myTrsf.ScaleFactor(); }
    void SetScaleFactor(double scale) { myTrsf.SetScaleFactor(scale); }

    //! this = this * other: other is applied first.
    ModelData_Transformation& Multiply(const ModelData_Transformation& other)
    {
        myTrsf.Multiply(other.myTrsf);
        return *this;
    }
    ModelData_Transformation operator*(const ModelData_Transformation& other) const
    {
        return ModelData_Transformation(myTrsf.Multiplied(other.myTrsf));
    }

    gp_XYZ Apply(const gp_XYZ& point) const
    {
        gp_XYZ result = point;
        myTrsf.Transforms(result);
        return result;
    }

    //! True when the transformation moves no point (within 1e-12).
    bool IsIdentity() const;

    //! The Open CASCADE form.
    const gp_Trsf& Data() const noexcept { return myTrsf; }
    gp_Trsf& ChangeData() noexcept { return myTrsf; }

private:
    gp_Trsf myTrsf;
};

} // namespace morva
