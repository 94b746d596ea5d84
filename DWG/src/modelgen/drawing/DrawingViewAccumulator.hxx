// Collects the drawing elements of one layout: each element is moved by the
// transform it comes with, grouped by (appearance, layer), and finally put
// into one view. Curves and points of a group share one curve set and one
// point set; the other kinds are kept one by one. An element that the SDK's
// geometry cannot move where the transform takes it (a radius or a point
// beyond the largest double, a parameter range lost in rounding) is dropped
// and counted. With a budget, every element takes its units from it (a
// unit for each curve and point, the units of DWGModelG_ElementUnits for
// the other kinds) on behalf of the object being drawn: once the budget is
// spent, nothing more is collected.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <ModelData_Appearance.hxx>
#include <ModelData_Curve2d.hxx>
#include <ModelData_DrawingCurveSet.hxx>
#include <ModelData_DrawingDimension.hxx>
#include <ModelData_DrawingHatch.hxx>
#include <ModelData_DrawingLayer.hxx>
#include <ModelData_DrawingLeader.hxx>
#include <ModelData_DrawingPointSet.hxx>
#include <ModelData_DrawingText.hxx>
#include <ModelData_DrawingView.hxx>
#include <ModelData_Point2d.hxx>

#include "DWGModelG_Transform2d.hxx"
#include "DrawingGroupKey.hxx"

namespace morva::internal {

class DWGModelG_OccurrenceBudget;

class DrawingViewAccumulator
{
public:
    //! Collects without a bound, or from the budget, which must outlive the
    //! accumulator's use.
    explicit DrawingViewAccumulator(DWGModelG_OccurrenceBudget* budget = nullptr) : myBudget(budget) {}

    //! The handle of the object whose elements come next, which the budget
    //! names when it is spent.
    void SetSource(uint64_t handle) noexcept { mySource = handle; }

    //! Moves the curve by the transform (unless it is the identity) and adds
    //! it to the curve set of its group. Null curves, and curves that the
    //! transform makes null, are dropped.
    void AddCurve(ModelData_Curve2d curve, const Transform2d& transform, const ModelData_Appearance& appearance,
                  const ModelData_DrawingLayer& layer);
    //! Moves the point by the transform and adds it to the point set of its
    //! group.
    void AddPoint(ModelData_Point2d point, const Transform2d& transform, const ModelData_Appearance& appearance,
                  const ModelData_DrawingLayer& layer);

    //! Moves the dimension's defining points and its text by the transform
    //! (unless it is the identity) and adds it to its group.
    void AddDimension(ModelData_DrawingDimension dimension, const Transform2d& transform,
                      const ModelData_Appearance& appearance, const ModelData_DrawingLayer& layer);
    //! Moves the hatch's contours by the transform and adds it to its group.
    void AddHatch(ModelData_DrawingHatch hatch, const Transform2d& transform, const ModelData_Appearance& appearance,
                  const ModelData_DrawingLayer& layer);
    //! Moves and turns the text by the transform and adds it to its group.
    void AddText(ModelData_DrawingText text, const Transform2d& transform, const ModelData_Appearance& appearance,
                 const ModelData_DrawingLayer& layer);

    //! Moves the leader's curves and text by the transform and adds it to
    //! its group.
    void AddLeader(ModelData_DrawingLeader leader, const Transform2d& transform, const ModelData_Appearance& appearance,
                   const ModelData_DrawingLayer& layer);

    //! A new view with every element collected: curve sets, point sets,
    //! dimensions, hatches, texts and leaders, in that order; within a kind,
    //! by the first arrival of each group, and within a group by arrival.
    //! Each element is also added to its group's layer (unless that is null)
    //! and recorded under its group's appearance (unless that is null). The
    //! accumulator keeps what it holds.
    ModelData_DrawingView BuildView() const;

    //! Whether nothing was collected.
    bool IsEmpty() const noexcept;

    //! The number of elements dropped because they could not be moved, and
    //! what the SDK said of the last one.
    std::size_t DroppedCount() const noexcept { return myDropped; }
    const char* LastDropReason() const noexcept { return myDropReason.c_str(); }

private:
    //! Runs the move of one element: false, with the element counted as
    //! dropped, when the SDK's geometry refuses it (Standard_Failure).
    template <typename Move>
    bool Moved(Move&& move);
    //! Takes the units from the budget, if any: false when it cannot.
    bool Fits(std::size_t units);

    template <typename Value>
    class Group
    {
    public:
        Group() = default;
        // The last slot points into this group's map.
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

        //! The value of the key, made empty when the key is new. Elements in
        //! a row mostly share their appearance and layer objects: a key with
        //! the very objects of the last one is its slot without a look-up.
        Value& Slot(const DrawingGroupKey& key)
        {
            if (myLast && key.appearance.IsSame(myLastKey.appearance) && key.layer == myLastKey.layer) {
                return *myLast;
            }
            auto [position, added] = myValues.try_emplace(key);
            if (added) {
                myOrder.push_back(key);
            }
            myLastKey = key;
            myLast = &position->second;
            return *myLast;
        }
        //! Keys in the order of their first arrival.
        const std::vector<DrawingGroupKey>& Order() const noexcept { return myOrder; }
        const Value& ValueOf(const DrawingGroupKey& key) const { return myValues.at(key); }
        bool IsEmpty() const noexcept { return myOrder.empty(); }

    private:
        std::unordered_map<DrawingGroupKey, Value, DrawingGroupKeyHash> myValues;
        std::vector<DrawingGroupKey> myOrder;
        DrawingGroupKey myLastKey;
        Value* myLast = nullptr; //!< the slot of myLastKey (map values stay where they are)
    };

    Group<ModelData_DrawingCurveSet> myCurves;
    Group<ModelData_DrawingPointSet> myPoints;
    Group<std::vector<ModelData_DrawingDimension>> myDimensions;
    Group<std::vector<ModelData_DrawingHatch>> myHatches;
    Group<std::vector<ModelData_DrawingText>> myTexts;
    Group<std::vector<ModelData_DrawingLeader>> myLeaders;
    std::size_t myDropped = 0;
    std::string myDropReason;
    DWGModelG_OccurrenceBudget* myBudget = nullptr;
    uint64_t mySource = 0;
};

} // namespace morva::internal
