// Model space seen through the paper-space viewports: the elements of the
// sheet named "Model" are mapped into each viewport's outline on its sheet,
// clipped to the viewport, and added to that sheet as one new view per
// viewport.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <Bnd_Box2d.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Curve2d.hxx>
#include <ModelData_Drawing.hxx>
#include <ModelData_DrawingCurveSet.hxx>
#include <ModelData_DrawingHatch.hxx>
#include <ModelData_DrawingLinearDimension.hxx>
#include <ModelData_DrawingPointSet.hxx>
#include <ModelData_DrawingSheet.hxx>
#include <ModelData_DrawingText.hxx>
#include <ModelData_DrawingView.hxx>
#include <ModelData_Point2d.hxx>
#include <ModelData_Transformation2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_XY.hxx>

#include "DWGModelG_ViewportClipFrame.hxx"

namespace morva::internal {

class DWGModelG_DrawingConverterState;
class DWGModelG_OccurrenceBudget;
class DWGSchema_Viewport;

class DWGModelG_ViewportProjector
{
public:
    //! One curve of the model sheet: its box in model drawing units, the
    //! curve, and the appearance of the element it came from.
    struct CurveRecord
    {
        Bnd_Box2d box;
        ModelData_Curve2d curve;
        ModelData_Appearance appearance;
    };
    //! One element of the model sheet with its box and appearance.
    template <typename Element>
    struct ElementRecord
    {
        Bnd_Box2d box;
        Element element;
        ModelData_Appearance appearance;
    };
    using TextRecord = ElementRecord<ModelData_DrawingText>;
    using HatchRecord = ElementRecord<ModelData_DrawingHatch>;
    using DimensionRecord = ElementRecord<ModelData_DrawingLinearDimension>;

    //! What the model sheet holds that viewports can show, in collection
    //! order. Contours are kept as their loose curves.
    struct Elements
    {
        std::vector<ModelData_DrawingPointSet> pointSets;
        std::vector<CurveRecord> curves;
        std::vector<TextRecord> texts;
        std::vector<HatchRecord> hatches;
        std::vector<DimensionRecord> dimensions;
        //! What one projection looks at, in the budget's units: a unit for
        //! each point and curve, DWGModelG_ElementUnits of each text, hatch
        //! and dimension.
        std::size_t size = 0;
    };

    //! Elements of one kind grouped by appearance (by content), the groups
    //! in the order of their first element.
    template <typename Value>
    class Group
    {
    public:
        Value& Slot(const ModelData_Appearance& appearance)
        {
            const auto found = myIndex.emplace(appearance, myEntries.size());
            if (found.second) {
                myEntries.emplace_back(appearance, Value());
            }
            return myEntries[found.first->second].second;
        }
        const std::vector<std::pair<ModelData_Appearance, Value>>& Entries() const noexcept { return myEntries; }
        bool IsEmpty() const noexcept { return myEntries.empty(); }

    private:
        std::unordered_map<ModelData_Appearance, std::size_t, ModelData_AppearanceHash> myIndex;
        std::vector<std::pair<ModelData_Appearance, Value>> myEntries;
    };

    //! What one viewport shows, in paper drawing units.
    struct Output
    {
        ModelData_DrawingPointSet points;
        Group<ModelData_DrawingCurveSet> curves;
        Group<std::vector<ModelData_DrawingText>> texts;
        Group<std::vector<ModelData_DrawingHatch>> hatches;
        Group<std::vector<ModelData_DrawingLinearDimension>> dimensions;

        bool IsEmpty() const
        {
            return points.NumberOfPoints() == 0 && curves.IsEmpty() && texts.IsEmpty() && hatches.IsEmpty()
                   && dimensions.IsEmpty();
        }
        //! The budget's units of what the viewport shows: a unit for each
        //! point and curve, DWGModelG_ElementUnits of each other element.
        std::size_t Units() const;

        //! The curves and hatches that the SDK's geometry could not map into
        //! the viewport, and what it said of the last.
        std::size_t leftOut = 0;
        std::string leftOutReason;
    };

    //! Collects every element of every view of the sheet, sorted by kind:
    //! curve sets and piecewise contours (each curve on its own), point
    //! sets, texts, hatches and linear dimensions. Other kinds, and curves
    //! or elements whose box is empty or not finite, are not collected.
    static Elements CollectElements(const ModelData_DrawingSheet& sheet);

    //! Prepares the projection of the elements through the viewport; s is
    //! the length scale. False, and nothing to project, for a viewport
    //! whose size or view height is not a positive finite number (no
    //! scale between model and paper follows from it). The elements must
    //! outlive the projector's use.
    bool Setup(const Elements& elements, const DWGSchema_Viewport& viewport, double s);

    //! The elements seen through the viewport, mapped onto paper and
    //! clipped to its outline, with the outline itself when anything is
    //! seen; an element the SDK cannot map is left out and counted. Empty
    //! when Setup failed or was not run.
    Output Project() const;

    //! A new view holding the output: the curve sets, the point set when it
    //! has points, the texts, hatches and dimensions; each element but the
    //! point set recorded under its group's appearance.
    static ModelData_DrawingView MakeView(const Output& output);

    //! The model position p in paper coordinates: turned by the twist about
    //! the view centre, then moved and scaled into the viewport's outline.
    gp_XY MapPoint(const gp_XY& p) const;
    //! The model curve in paper coordinates (a new curve; the source stays).
    ModelData_Curve2d MapCurve(const ModelData_Curve2d& curve) const;

    //! The view box (model drawing units) and the outline (paper units).
    const ViewportClipFrame& ViewFrame() const noexcept { return myViewFrame; }
    const ViewportClipFrame& PaperFrame() const noexcept { return myPaperFrame; }
    //! The twist in [0, 2π) and the paper units per model unit.
    double Twist() const noexcept { return myTwist; }
    double Ratio() const noexcept { return myRatio; }

private:
    //! Runs the mapping of one element: false, with the element counted as
    //! left out, when the SDK's geometry refuses it (Standard_Failure), as
    //! it does for a curve that the viewport's scale takes past the largest
    //! double.
    template <typename Mapping>
    static bool Mapped(Output& output, Mapping&& mapping);
    bool IsTwisted() const noexcept;
    void ProjectPoints(Output& output) const;
    void ProjectCurves(Output& output) const;
    void ProjectTexts(Output& output) const;
    void ProjectHatches(Output& output) const;
    void ProjectDimensions(Output& output) const;
    void AddOutline(Output& output) const;
    ModelData_DrawingText CopyText(const ModelData_DrawingText& text) const;
    ModelData_DrawingHatch CopyHatch(const ModelData_DrawingHatch& hatch) const;
    ModelData_DrawingLinearDimension CopyDimension(const ModelData_DrawingLinearDimension& dimension) const;

    const Elements* myElements = nullptr;
    double myTwist = 0.0;
    double myRatio = 0.0;
    ViewportClipFrame myViewFrame;
    gp_XY myViewOffset;
    ModelData_Transformation2d myScale;
    gp_Pnt2d myPaperCentre;
    gp_XY myPaperOrigin;
    double myPaperWidth = 0.0;
    double myPaperHeight = 0.0;
    ViewportClipFrame myPaperFrame;
};

//! The sheets of a drawing build and the viewports met on them, as the
//! projection needs them.
using DWGModelG_SheetSet = std::unordered_set<ModelData_DrawingSheet, Base_HandleHash>;
using DWGModelG_RecordedViewports = std::vector<std::pair<ModelData_DrawingSheet, const DWGSchema_Viewport*>>;

//! Projects the elements of the added sheet named exactly "Model" through
//! every recorded viewport, in order: each viewport that shows something
//! adds a view to its sheet, and a sheet not yet among the added sheets is
//! then appended to the drawing. Nothing happens without a "Model" sheet
//! with views. Each viewport takes what it shows from the budget, and all
//! viewports together look at no more than kExaminedPerUnit model-space
//! elements per unit of it: once either is spent, no further viewport is
//! projected, and one warning (level 3) names the first left out.
constexpr uint64_t kExaminedPerUnit = 16;
void DWGModelG_ProjectViewports(const DWGModelG_SheetSet& addedSheets, const DWGModelG_RecordedViewports& viewports,
                                double s, ModelData_Drawing& drawing, DWGModelG_OccurrenceBudget& budget);

} // namespace morva::internal
