/*
 * Groups 2D curves into one drawing element. The curves sit in a shared implementation, so handles
 * to the same set see the same list. Reading tolerates a missing implementation, while asking for
 * a changeable list does not.
 */
#include "ModelData_DrawingCurveSet.hxx"

#include <stdexcept>

#include "ModelData_DrawingElementVisitor.hxx"
#include "ModelData_TypeIds.hxx"

namespace morva {

namespace {

class CurveSetImpl : public ModelData_DrawingElementImpl
{
public:
    std::size_t TypeId() const noexcept override { return ModelData_DrawingCurveSet::GetTypeId(); }

    void Accept(ModelData_DrawingElementVisitor& visitor,
                const std::shared_ptr<ModelData_BaseObjectImpl>& self) override
    {
        // Builds a typed handle over the same shared object, so changes the visitor makes reach
        // the set itself. The static cast relies on self pointing to this very object.
        ModelData_DrawingCurveSet element{ModelData_DrawingElement(
            std::static_pointer_cast<ModelData_DrawingElementImpl>(self))};
        visitor(element);
    }

    std::vector<ModelData_Curve2d> myCurves;
};

const std::vector<ModelData_Curve2d> theNoCurves;

} // namespace

ModelData_DrawingCurveSet::ModelData_DrawingCurveSet()
    : ModelData_DrawingElement(std::make_shared<CurveSetImpl>())
{
}

ModelData_DrawingCurveSet::ModelData_DrawingCurveSet(const ModelData_DrawingElement& element)
{
    AssignIfKind(element, GetTypeId());
}

void ModelData_DrawingCurveSet::AddCurve(const ModelData_Curve2d& curve)
{
    if (auto* impl = ImplAs<CurveSetImpl>()) {
        // Unlike null layers in a drawing, a curve without geometry is not filtered out here.
        impl->myCurves.push_back(curve);
    }
}

std::size_t ModelData_DrawingCurveSet::NumberOfCurves() const noexcept
{
    return Curves().size();
}

ModelData_Curve2d ModelData_DrawingCurveSet::Curve(std::size_t index) const
{
    const std::vector<ModelData_Curve2d>& curves = Curves();
    // With three curves, index 2 is the last valid one; index 3 gives a default curve instead of
    // throwing.
    return index < curves.size() ? curves[index] : ModelData_Curve2d();
}

const std::vector<ModelData_Curve2d>& ModelData_DrawingCurveSet::Curves() const noexcept
{
    const auto* impl = ImplAs<CurveSetImpl>();
    return impl ? impl->myCurves : theNoCurves;
}

std::vector<ModelData_Curve2d>& ModelData_DrawingCurveSet::ChangeCurves()
{
    auto* impl = ImplAs<CurveSetImpl>();
    if (!impl) {
        // Falling back to the common empty list is impossible here: a caller could add to it and
        // change what every null set reports.
        throw std::logic_error("curves of a null curve set");
    }
    return impl->myCurves;
}

std::size_t ModelData_DrawingCurveSet::GetTypeId() noexcept
{
    return ModelData_TypeIds::CurveSet;
}

ModelData_DrawingCurveSet::~ModelData_DrawingCurveSet() = default;

} // namespace morva
