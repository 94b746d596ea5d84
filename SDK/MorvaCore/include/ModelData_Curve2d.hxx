// A 2D curve of the SDK: a counted handle to an Open CASCADE Geom2d curve.
// The concrete kinds (lines, circles, ellipses, trimmed curves, B-splines)
// derive from it; a default-constructed curve is null.
#pragma once

#include <Geom2d_Curve.hxx>
#include <Standard_Handle.hxx>

#include "Base_Macros.hxx"
#include "ModelData_Transformation2d.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_Curve2d
{
public:
    enum CurveType
    {
        Undefined = 0,
        Line = 1,
        Circle = 2,
        Ellipse = 3,
        Hyperbola = 4,
        Parabola = 5,
        BSpline = 6,
        Bezier = 7,
        Offset = 8,
        Trimmed = 9
    };

    //! A null curve.
    ModelData_Curve2d() = default;
    explicit ModelData_Curve2d(const Handle(Geom2d_Curve)& curve) : myCurve(curve) {}
    virtual ~ModelData_Curve2d();

    bool IsNull() const noexcept { return myCurve.IsNull(); }
    void Nullify() noexcept { myCurve.Nullify(); }

    //! The kind of the curve; Undefined for a null curve.
    CurveType Type() const;

    double FirstParameter() const { return myCurve->FirstParameter(); }
    double LastParameter() const { return myCurve->LastParameter(); }
    //! The parameter range: the same as FirstParameter and LastParameter.
    double UMin() const { return myCurve->FirstParameter(); }
    double UMax() const { return myCurve->LastParameter(); }
    gp_Pnt2d Value(double parameter) const { return myCurve->Value(parameter); }

    //! Transforms the curve in place (the geometry is copied first, so other
    //! handles to the same geometry keep theirs). Nothing for a null curve.
    void Transform(const ModelData_Transformation2d& transformation);
    //! A transformed copy; this curve is not changed. Null for a null curve.
    ModelData_Curve2d Transformed(const ModelData_Transformation2d& transformation) const;

    //! The Open CASCADE geometry.
    const Handle(Geom2d_Curve)& Data() const noexcept { return myCurve; }
    operator const Handle(Geom2d_Curve)&() const noexcept { return myCurve; }

protected:
    void SetData(const Handle(Geom2d_Curve)& curve) { myCurve = curve; }

private:
    Handle(Geom2d_Curve) myCurve;
};

} // namespace morva
