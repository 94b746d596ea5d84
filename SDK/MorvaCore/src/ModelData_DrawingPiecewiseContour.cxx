/*
 * Holds an ordered list of 2D curves that form a contour, with PiecewiseContourImpl as the storage
 * behind the handle. AddCurve lets in two curve types, while the readers all go through Curves,
 * which gives an empty list for a null contour. Whether neighbouring curves join is left to the
 * caller.
 */
#include "ModelData_DrawingPiecewiseContour.hxx"

#include <stdexcept>

#include "ModelData_DrawingElementVisitor.hxx"
#include "ModelData_TypeIds.hxx"

namespace morva {


namespace {

class PiecewiseContourImpl : public ModelData_DrawingElementImpl
{
public:
    std::size_t TypeId() const noexcept override { return ModelData_DrawingPiecewiseContour::GetTypeId(); }

    void Accept(ModelData_DrawingElementVisitor& visitor,
                const std::shared_ptr<ModelData_BaseObjectImpl>& self) override
    {
        ModelData_DrawingPiecewiseContour element{ModelData_DrawingElement(
            std::static_pointer_cast<ModelData_DrawingElementImpl>(self))};
        visitor(element);
    }

    std::vector<ModelData_Curve2d> myCurves;
};

const std::vector<ModelData_Curve2d> theNoCurves;

} // namespace

ModelData_DrawingPiecewiseContour::ModelData_DrawingPiecewiseContour()
    : ModelData_DrawingElement(std::make_shared<PiecewiseContourImpl>())
{
}

ModelData_DrawingPiecewiseContour::ModelData_DrawingPiecewiseContour(const ModelData_DrawingElement& element)
{
    AssignIfKind(element, GetTypeId());
}

// Accepts Trimmed and BSpline curves and returns false, with the list unchanged, for any other
// type or a null contour.
bool ModelData_DrawingPiecewiseContour::AddCurve(const ModelData_Curve2d& curve)
{
    auto* impl = ImplAs<PiecewiseContourImpl>();
    const ModelData_Curve2d::CurveType type = curve.Type();
    if (!impl || (type != ModelData_Curve2d::Trimmed && type != ModelData_Curve2d::BSpline)) {
        return false;
    }
    impl->myCurves.push_back(curve);
    return true;
}

std::size_t ModelData_DrawingPiecewiseContour::NumberOfCurves() const noexcept
{
    return Curves().size();
}

// An index past the end gives a default curve; with two curves, index 2 does so.
ModelData_Curve2d ModelData_DrawingPiecewiseContour::Curve(std::size_t index) const
{
    const std::vector<ModelData_Curve2d>& curves = Curves();
    return index < curves.size() ? curves[index] : ModelData_Curve2d();
}

const std::vector<ModelData_Curve2d>& ModelData_DrawingPiecewiseContour::Curves() const noexcept
{
    const auto* impl = ImplAs<PiecewiseContourImpl>();
    return impl ? impl->myCurves : theNoCurves;
}

// Throws instead of falling back to an empty list, because a writable list shared by all null
// contours would carry edits from one to another. Edits made through the reference do not pass
// AddCurve's type test.
std::vector<ModelData_Curve2d>& ModelData_DrawingPiecewiseContour::ChangeCurves()
{
    auto* impl = ImplAs<PiecewiseContourImpl>();
    if (!impl) {
        throw std::logic_error("curves of a null contour");
    }
    return impl->myCurves;
}

std::size_t ModelData_DrawingPiecewiseContour::GetTypeId() noexcept
{
    return ModelData_TypeIds::PiecewiseContour;
}

ModelData_DrawingPiecewiseContour::~ModelData_DrawingPiecewiseContour() = default;

} // namespace morva
