/*
 * Stores a drawing hatch: its boundary contours with their types, a pattern with angle, scale and
 * style, and its definition lines. ModelData_DrawingHatch is the handle; the data sits in
 * DrawingHatchImpl, reached through ImplAs. A handle with no such implementation ignores writes
 * and answers reads with defaults or an empty list. When a visitor arrives, the implementation
 * wraps itself in a typed handle and passes that to the visitor.
 */
#include "ModelData_DrawingHatch.hxx"

#include <utility>

#include "ModelData_DrawingElementVisitor.hxx"
#include "ModelData_TypeIds.hxx"

namespace morva {

namespace {

class DrawingHatchImpl : public ModelData_DrawingElementImpl
{
public:
    std::size_t TypeId() const noexcept override { return ModelData_DrawingHatch::GetTypeId(); }

    // The self argument must own this very object: the cast is unchecked, and the handle built
    // from it shares that ownership instead of starting a second one.
    void Accept(ModelData_DrawingElementVisitor& visitor,
                const std::shared_ptr<ModelData_BaseObjectImpl>& self) override
    {
        ModelData_DrawingHatch element{ModelData_DrawingElement(
            std::static_pointer_cast<ModelData_DrawingElementImpl>(self))};
        visitor(element);
    }

    std::vector<std::pair<ModelData_DrawingPiecewiseContour, ModelData_DrawingHatch::ContourType>> myContours;
    // These initial values are repeated as the null fallbacks in the getters, so change both
    // together.
    ModelData_DrawingHatch::PatternType myPattern = ModelData_DrawingHatch::Solid;
    double myAngle = 0.0;
    double myScale = 1.0;
    ModelData_DrawingHatch::StyleType myStyle = ModelData_DrawingHatch::Normal;
    std::vector<ModelData_DrawingHatchDefinitionLine> myLines;
};

const std::vector<ModelData_DrawingHatchDefinitionLine> theNoLines;

} // namespace

ModelData_DrawingHatch::~ModelData_DrawingHatch() = default;

ModelData_DrawingHatch::ModelData_DrawingHatch() : ModelData_DrawingElement(std::make_shared<DrawingHatchImpl>()) {}

// AssignIfKind gets the hatch type id, so the kind test is made against the same id that
// DrawingHatchImpl::TypeId reports.
ModelData_DrawingHatch::ModelData_DrawingHatch(const ModelData_DrawingElement& element)
{
    AssignIfKind(element, GetTypeId());
}

void ModelData_DrawingHatch::AddContour(const ModelData_DrawingPiecewiseContour& contour, ContourType type)
{
    auto* impl = ImplAs<DrawingHatchImpl>();
    if (impl && !contour.IsNull()) {
        impl->myContours.emplace_back(contour, type);
    }
}

std::size_t ModelData_DrawingHatch::NumberOfContours() const noexcept
{
    const auto* impl = ImplAs<DrawingHatchImpl>();
    return impl ? impl->myContours.size() : 0;
}

ModelData_DrawingPiecewiseContour ModelData_DrawingHatch::Contour(std::size_t index) const
{
    const auto* impl = ImplAs<DrawingHatchImpl>();
    if (!impl || index >= impl->myContours.size()) {
        // Built from an empty element because the contour's default constructor would allocate a
        // live, empty contour.
        return ModelData_DrawingPiecewiseContour(ModelData_DrawingElement());
    }
    return impl->myContours[index].first;
}

// Outer is also the answer for a bad index, so compare the index with NumberOfContours first to
// tell the two apart.
ModelData_DrawingHatch::ContourType ModelData_DrawingHatch::TypeOfContour(std::size_t index) const
{
    const auto* impl = ImplAs<DrawingHatchImpl>();
    if (!impl || index >= impl->myContours.size()) {
        return Outer;
    }
    return impl->myContours[index].second;
}

ModelData_DrawingHatch::PatternType ModelData_DrawingHatch::Pattern() const
{
    const auto* impl = ImplAs<DrawingHatchImpl>();
    return impl ? impl->myPattern : Solid;
}

void ModelData_DrawingHatch::SetPattern(PatternType pattern)
{
    if (auto* impl = ImplAs<DrawingHatchImpl>()) {
        impl->myPattern = pattern;
    }
}

double ModelData_DrawingHatch::Angle() const
{
    const auto* impl = ImplAs<DrawingHatchImpl>();
    return impl ? impl->myAngle : 0.0;
}

void ModelData_DrawingHatch::SetAngle(double angle)
{
    if (auto* impl = ImplAs<DrawingHatchImpl>()) {
        impl->myAngle = angle;
    }
}

double ModelData_DrawingHatch::Scale() const
{
    const auto* impl = ImplAs<DrawingHatchImpl>();
    return impl ? impl->myScale : 1.0;
}

void ModelData_DrawingHatch::SetScale(double scale)
{
    if (auto* impl = ImplAs<DrawingHatchImpl>()) {
        impl->myScale = scale;
    }
}

ModelData_DrawingHatch::StyleType ModelData_DrawingHatch::Style() const
{
    const auto* impl = ImplAs<DrawingHatchImpl>();
    return impl ? impl->myStyle : Normal;
}

void ModelData_DrawingHatch::SetStyle(StyleType style)
{
    if (auto* impl = ImplAs<DrawingHatchImpl>()) {
        impl->myStyle = style;
    }
}

void ModelData_DrawingHatch::AddDefinitionLine(const ModelData_DrawingHatchDefinitionLine& line)
{
    if (auto* impl = ImplAs<DrawingHatchImpl>()) {
        impl->myLines.push_back(line);
    }
}

std::size_t ModelData_DrawingHatch::NumberOfDefinitionLines() const noexcept
{
    return DefinitionLines().size();
}

// Returns the live list without copying, so a later AddDefinitionLine may invalidate iterators
// into it. theNoLines has static storage, which keeps the reference valid in the null case.
const std::vector<ModelData_DrawingHatchDefinitionLine>& ModelData_DrawingHatch::DefinitionLines() const noexcept
{
    const auto* impl = ImplAs<DrawingHatchImpl>();
    return impl ? impl->myLines : theNoLines;
}

std::size_t ModelData_DrawingHatch::GetTypeId() noexcept
{
    return ModelData_TypeIds::Hatch;
}

} // namespace morva
