// A 2D affine transformation of the SDK, held as an Open CASCADE gp_Trsf2d.
#pragma once

#include <gp_Trsf2d.hxx>
#include <gp_XY.hxx>

#include "Base_Macros.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_Transformation2d
{
public:
    //! The identity.
    ModelData_Transformation2d() = default;
    explicit ModelData_Transformation2d(const gp_Trsf2d& trsf) : myTrsf(trsf) {}

    //! Sets the rotation part, row by row (r00 r01 / r10 r11). A matrix
    //! whose determinant is negative (a mirror) is allowed.
    void SetRotationPart(double r00, double r01, double r10, double r11);
    void SetTranslationPart(const gp_XY& translation) { myTrsf.SetTranslationPart(gp_Vec2d(translation)); }
    gp_XY TranslationPart() const { return myTrsf.TranslationPart(); }
    //! Makes this a pure translation by the vector.
    void SetTranslation(const gp_XY& vector) { myTrsf.SetTranslation(gp_Vec2d(vector)); }
    //! Sets the uniform scale factor, keeping the rotation and translation
    //! (on the identity: a scaling about the origin). Throws
    //! Standard_ConstructionError for a factor near zero.
    void SetScaleFactor(double scale) { myTrsf.SetScaleFactor(scale); }
    double ScaleFactor() const { return myTrsf.ScaleFactor(); }

    gp_XY Apply(const gp_XY& point) const
    {
        gp_XY result = point;
        myTrsf.Transforms(result);
        return result;
    }

    const gp_Trsf2d& Data() const noexcept { return myTrsf; }

private:
    gp_Trsf2d myTrsf;
};

} // namespace morva
