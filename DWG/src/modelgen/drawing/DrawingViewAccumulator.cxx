#include "DrawingViewAccumulator.hxx"

#include <Standard_Failure.hxx>

#include "DWGGGeom_TextConverter.hxx"
#include "DWGModelG_ElementUnits.hxx"
#include "DWGModelG_HatchConverter.hxx"
#include "DWGModelG_OccurrenceBudget.hxx"
#include "DWGModelG_LeaderConverter.hxx"
#include "DWGModelG_TransformCurve2d.hxx"
#include "DimensionTransformer.hxx"

namespace morva::internal {

namespace {

void PlaceElement(ModelData_DrawingView& view, const DrawingGroupKey& key, const ModelData_DrawingElement& element)
{
    if (element.IsNull()) {
        return;
    }
    if (!key.layer.IsNull()) {
        ModelData_DrawingLayer layer = key.layer;
        layer.Add(element);
    }
    view.Add(element);
    if (!key.appearance.IsNull()) {
        view.SetElementAppearance(element, key.appearance);
    }
}

template <typename GroupType>
void PlaceSets(ModelData_DrawingView& view, const GroupType& group)
{
    for (const DrawingGroupKey& key : group.Order()) {
        PlaceElement(view, key, group.ValueOf(key));
    }
}

template <typename GroupType>
void PlaceLists(ModelData_DrawingView& view, const GroupType& group)
{
    for (const DrawingGroupKey& key : group.Order()) {
        for (const auto& element : group.ValueOf(key)) {
            PlaceElement(view, key, element);
        }
    }
}

} // namespace

template <typename Move>
bool DrawingViewAccumulator::Moved(Move&& move)
{
    try {
        move();
        return true;
    } catch (const Standard_Failure& failure) {
        ++myDropped;
        const char* reason = failure.GetMessageString();
        myDropReason = reason ? reason : "";
        return false;
    }
}

bool DrawingViewAccumulator::Fits(std::size_t units)
{
    return !myBudget || myBudget->Take(units, 0, mySource);
}

void DrawingViewAccumulator::AddCurve(ModelData_Curve2d curve, const Transform2d& transform,
                                      const ModelData_Appearance& appearance, const ModelData_DrawingLayer& layer)
{
    if (curve.IsNull()) {
        return;
    }
    if (!transform.IsIdentity()) {
        if (!Moved([&] { DWGModelG_TransformCurve2d(curve, transform); }) || curve.IsNull()) {
            return;
        }
    }
    if (Fits(1)) {
        myCurves.Slot(DrawingGroupKey(appearance, layer)).AddCurve(curve);
    }
}

void DrawingViewAccumulator::AddPoint(ModelData_Point2d point, const Transform2d& transform,
                                      const ModelData_Appearance& appearance, const ModelData_DrawingLayer& layer)
{
    transform.Apply(point);
    if (Fits(1)) {
        myPoints.Slot(DrawingGroupKey(appearance, layer)).AddPoint(point);
    }
}

void DrawingViewAccumulator::AddDimension(ModelData_DrawingDimension dimension, const Transform2d& transform,
                                          const ModelData_Appearance& appearance, const ModelData_DrawingLayer& layer)
{
    if (dimension.IsNull()) {
        return;
    }
    if (!transform.IsIdentity() && !Moved([&] {
            DimensionTransformer transformer(transform);
            dimension.Accept(transformer);
            ModelData_DrawingText text = dimension.Text();
            if (!text.IsNull()) {
                DWGGGeom_TextConverter::TransformText(text, transform);
            }
        })) {
        return;
    }
    if (Fits(DWGModelG_ElementUnits(dimension))) {
        myDimensions.Slot(DrawingGroupKey(appearance, layer)).push_back(dimension);
    }
}

void DrawingViewAccumulator::AddHatch(ModelData_DrawingHatch hatch, const Transform2d& transform,
                                      const ModelData_Appearance& appearance, const ModelData_DrawingLayer& layer)
{
    if (hatch.IsNull()) {
        return;
    }
    if (!Moved([&] { TransformHatch(hatch, transform); })) {
        return;
    }
    if (Fits(DWGModelG_ElementUnits(hatch))) {
        myHatches.Slot(DrawingGroupKey(appearance, layer)).push_back(hatch);
    }
}

void DrawingViewAccumulator::AddText(ModelData_DrawingText text, const Transform2d& transform,
                                     const ModelData_Appearance& appearance, const ModelData_DrawingLayer& layer)
{
    if (text.IsNull()) {
        return;
    }
    if (!Moved([&] { DWGGGeom_TextConverter::TransformText(text, transform); })) {
        return;
    }
    if (Fits(DWGModelG_ElementUnits(text))) {
        myTexts.Slot(DrawingGroupKey(appearance, layer)).push_back(text);
    }
}

void DrawingViewAccumulator::AddLeader(ModelData_DrawingLeader leader, const Transform2d& transform,
                                       const ModelData_Appearance& appearance, const ModelData_DrawingLayer& layer)
{
    if (leader.IsNull()) {
        return;
    }
    if (!Moved([&] { TransformDrawingLeader(leader, transform); })) {
        return;
    }
    if (Fits(DWGModelG_ElementUnits(leader))) {
        myLeaders.Slot(DrawingGroupKey(appearance, layer)).push_back(leader);
    }
}

ModelData_DrawingView DrawingViewAccumulator::BuildView() const
{
    ModelData_DrawingView view;
    PlaceSets(view, myCurves);
    PlaceSets(view, myPoints);
    PlaceLists(view, myDimensions);
    PlaceLists(view, myHatches);
    PlaceLists(view, myTexts);
    PlaceLists(view, myLeaders);
    return view;
}

bool DrawingViewAccumulator::IsEmpty() const noexcept
{
    return myCurves.IsEmpty() && myPoints.IsEmpty() && myDimensions.IsEmpty() && myHatches.IsEmpty() &&
           myTexts.IsEmpty() && myLeaders.IsEmpty();
}

} // namespace morva::internal
