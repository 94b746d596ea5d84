/*
 * Stores an ordered list of 2D points for a drawing element, kept in PointSetImpl and reached
 * through the ModelData_DrawingPointSet handle. Counting and indexed reading both rest on Points,
 * so the null case for reads is handled in that one place. Accept hands a visitor a handle of this
 * exact type.
 */
#include "ModelData_DrawingPointSet.hxx"

#include "ModelData_DrawingElementVisitor.hxx"
#include "ModelData_TypeIds.hxx"

namespace morva {

namespace {

class PointSetImpl : public ModelData_DrawingElementImpl
{
public:
    std::size_t TypeId() const noexcept override { return ModelData_DrawingPointSet::GetTypeId(); }

    void Accept(ModelData_DrawingElementVisitor& visitor,
                const std::shared_ptr<ModelData_BaseObjectImpl>& self) override
    {
        ModelData_DrawingPointSet element{ModelData_DrawingElement(
            std::static_pointer_cast<ModelData_DrawingElementImpl>(self))};
        visitor(element);
    }

    std::vector<ModelData_Point2d> myPoints;
};

const std::vector<ModelData_Point2d> theNoPoints;

} // namespace

ModelData_DrawingPointSet::ModelData_DrawingPointSet()
    : ModelData_DrawingElement(std::make_shared<PointSetImpl>())
{
}

ModelData_DrawingPointSet::ModelData_DrawingPointSet(const ModelData_DrawingElement& element)
{
    AssignIfKind(element, GetTypeId());
}

// Appends without looking for duplicates; a null set ignores the call.
void ModelData_DrawingPointSet::AddPoint(const ModelData_Point2d& point)
{
    if (auto* impl = ImplAs<PointSetImpl>()) {
        impl->myPoints.push_back(point);
    }
}

std::size_t ModelData_DrawingPointSet::NumberOfPoints() const noexcept
{
    return Points().size();
}

// A bad index gives a default point, which may look like a real one, so check NumberOfPoints
// first.
ModelData_Point2d ModelData_DrawingPointSet::Point(std::size_t index) const
{
    const std::vector<ModelData_Point2d>& points = Points();
    return index < points.size() ? points[index] : ModelData_Point2d();
}

// Refers to the live list, so AddPoint may invalidate iterators taken from it.
const std::vector<ModelData_Point2d>& ModelData_DrawingPointSet::Points() const noexcept
{
    const auto* impl = ImplAs<PointSetImpl>();
    return impl ? impl->myPoints : theNoPoints;
}

std::size_t ModelData_DrawingPointSet::GetTypeId() noexcept
{
    return ModelData_TypeIds::PointSet;
}

ModelData_DrawingPointSet::~ModelData_DrawingPointSet() = default;

} // namespace morva
