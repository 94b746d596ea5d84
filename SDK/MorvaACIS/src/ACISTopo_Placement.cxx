#include "ACISTopo_Placement.hxx"

#include <cmath>

#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <Standard_Failure.hxx>
#include <gp_Mat.hxx>

namespace morva {

ACISTopo_Placement::ACISTopo_Placement(const ACISBase_BodyData::Body& body, double lengthScale)
{
    if (!std::isfinite(lengthScale) || !(lengthScale > 0.0)) {
        myFailure = "a length scale of " + std::to_string(lengthScale);
        return;
    }
    // The rows are the images of the axes: the columns of the matrix that
    // maps a point.
    gp_Mat matrix(1, 0, 0, 0, 1, 0, 0, 0, 1);
    gp_XYZ translation(0, 0, 0);
    if (body.hasTransform) {
        const ACISBase_BodyData::Transform& t = body.transform;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                matrix.SetValue(i + 1, j + 1, t.rows[j][i] * t.scale);
            }
        }
        translation.SetCoord(t.translation[0], t.translation[1], t.translation[2]);
    }
    matrix.Multiply(lengthScale);
    translation.Multiply(lengthScale);
    const double determinant = matrix.Determinant();
    double largest = 0.0;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            largest = std::max(largest, std::abs(matrix.Value(i, j)));
        }
    }
    if (!std::isfinite(determinant) || !std::isfinite(translation.Modulus()) || largest == 0.0
        || std::abs(determinant) <= 1e-12 * largest * largest * largest) {
        myFailure = "a transform that cannot be inverted";
        return;
    }
    // A rotation or reflection with one scale: M^T M is that scale squared
    // times the identity.
    const double scale = std::cbrt(std::abs(determinant));
    gp_Mat square = matrix.Transposed();
    square.Multiply(matrix);
    bool conformal = true;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            const double expected = i == j ? scale * scale : 0.0;
            conformal = conformal && std::abs(square.Value(i, j) - expected) <= 1e-9 * scale * scale;
        }
    }
    myIdentity = translation.Modulus() == 0.0 && std::abs(scale - 1.0) <= 1e-15 && conformal
                 && determinant > 0.0 && std::abs(matrix.Value(1, 1) - 1.0) <= 1e-15
                 && std::abs(matrix.Value(2, 2) - 1.0) <= 1e-15 && std::abs(matrix.Value(3, 3) - 1.0) <= 1e-15;
    try {
        if (conformal) {
            myTrsf.SetValues(matrix.Value(1, 1), matrix.Value(1, 2), matrix.Value(1, 3), translation.X(),
                             matrix.Value(2, 1), matrix.Value(2, 2), matrix.Value(2, 3), translation.Y(),
                             matrix.Value(3, 1), matrix.Value(3, 2), matrix.Value(3, 3), translation.Z());
        } else {
            myAffine = true;
            myGTrsf.SetVectorialPart(matrix);
            myGTrsf.SetTranslationPart(translation);
        }
    } catch (const Standard_Failure& e) {
        myFailure = std::string("a transform that Open CASCADE refuses (") + e.GetMessageString() + ")";
    }
}

TopoDS_Shape ACISTopo_Placement::Apply(const TopoDS_Shape& shape) const
{
    if (myIdentity || shape.IsNull()) {
        return shape;
    }
    try {
        if (myAffine) {
            BRepBuilderAPI_GTransform transform(shape, myGTrsf, Standard_True);
            return transform.IsDone() ? transform.Shape() : TopoDS_Shape();
        }
        BRepBuilderAPI_Transform transform(shape, myTrsf, Standard_False);
        return transform.IsDone() ? transform.Shape() : TopoDS_Shape();
    } catch (const Standard_Failure&) {
        return TopoDS_Shape();
    }
}

} // namespace morva
