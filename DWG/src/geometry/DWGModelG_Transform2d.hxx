// The 2D affine transform that the drawing converters stack while they
// descend into blocks and viewports, and apply to what they produce.
#pragma once

#include <ModelData_Point2d.hxx>
#include <gp_Mat2d.hxx>
#include <gp_XY.hxx>

namespace morva::internal {

class Transform2d
{
public:
    //! The identity.
    Transform2d() = default;
    Transform2d(double m00, double m01, double m10, double m11, double tx, double ty)
        : m00(m00), m01(m01), m10(m10), m11(m11), tx(tx), ty(ty)
    {}
    //! From a matrix (column 1 is (m00, m10), column 2 (m01, m11)) and a
    //! translation.
    Transform2d(const gp_Mat2d& matrix, const gp_XY& translation)
        : m00(matrix.Value(1, 1)), m01(matrix.Value(1, 2)), m10(matrix.Value(2, 1)), m11(matrix.Value(2, 2)),
          tx(translation.X()), ty(translation.Y())
    {}

    //! Maps the point in place: (m00·x + m01·y + tx, m10·x + m11·y + ty).
    void Apply(ModelData_Point2d& point) const;
    gp_XY Apply(const gp_XY& point) const
    {
        return gp_XY(m00 * point.X() + m01 * point.Y() + tx, m10 * point.X() + m11 * point.Y() + ty);
    }
    //! Maps a direction by the 2x2 part, then makes it unit length unless
    //! it came out shorter than the smallest normal double.
    gp_XY ApplyToVector(const gp_XY& vector) const;
    void ApplyToVector(ModelData_BaseVector2d& vector) const;

    //! Every value within 1e-9 (exclusive) of the identity's.
    bool IsIdentity() const;
    //! Every value is a finite number.
    bool IsFinite() const;

    //! t ∘ u: u first, then t.
    static Transform2d Compose(const Transform2d& t, const Transform2d& u);

    //! Scales before the rest of the transform: the 2x2 part times
    //! diag(sx, sy) on the right; the translation stays.
    void Scale(double sx, double sy);

    //! Length of the image of the unit x vector.
    double ScaleX() const;
    //! Length of the image of the unit y vector.
    double ScaleY() const;

    double m00 = 1.0;
    double m01 = 0.0;
    double m10 = 0.0;
    double m11 = 1.0;
    double tx = 0.0;
    double ty = 0.0;
};

} // namespace morva::internal
