// Turns the content of one layout into 2D drawing elements. The walk starts
// at the layout's own block and follows inserts, block references and
// multiple inserts into their blocks, keeping the transform from the current
// block to the layout and the inserts entered. Each drawable entity that lies
// in the XY plane becomes curves, points, texts, hatches, dimensions or
// leaders with its appearance and drawing layer, collected in the
// accumulator. Paper-space viewports are recorded in the shared state, not
// drawn. Every block entered takes its entities, every insert its
// attributes and every dimension the entities of its block from the
// occurrence budget of the shared state, and every element drawn its own
// units; once that is spent, nothing more is drawn. An entity whose geometry
// the SDK refuses while it is converted or placed is left out (what it added
// before stays) and logged with its handle.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_DrawingDimension.hxx>
#include <ModelData_DrawingElement.hxx>
#include <ModelData_DrawingLayer.hxx>

#include "DWGBase_VoidVisitor.hxx"
#include "DWGModelG_InsertStack.hxx"
#include "DWGModelG_LayoutContext.hxx"
#include "DWGModelG_StyleResolver.hxx"
#include "DWGModelG_Transform2d.hxx"
#include "DrawingViewAccumulator.hxx"

namespace morva::internal {

class DWGSchema_Dimension;
class DWGSchema_Object;

class DWGModelG_DrawingStructureConverter : public DWGBase_VoidVisitor<1>
{
public:
    DWGModelG_DrawingStructureConverter(DWGModelG_LayoutContext& context, ModelData_AppearanceRepository& repository);
    ~DWGModelG_DrawingStructureConverter() override;

    using DWGBase_VoidVisitor<1>::operator();
    using DWGBase_VoidVisitor<1>::VisitEnter;
    using DWGBase_VoidVisitor<1>::VisitLeave;

    //! Draws the proxy's graphics into the same accumulator.
    void operator()(const DWGSchema_ProxyEntity& object) override;
    void operator()(const DWGSchema_Viewport& object) override;
    void operator()(const DWGSchema_Spline& object) override;
    void operator()(const DWGSchema_LWPolyline& object) override;
    void operator()(const DWGSchema_Line& object) override;
    void operator()(const DWGSchema_MLeader& object) override;
    void operator()(const DWGSchema_Leader& object) override;
    void operator()(const DWGSchema_Hatch& object) override;
    void operator()(const DWGSchema_Ellipse& object) override;
    //! The text, and its frame (as curves) when its background asks for one.
    void operator()(const DWGSchema_MText& object) override;
    void operator()(const DWGSchema_Text& object) override;
    void operator()(const DWGSchema_DimensionRadius& object) override;
    void operator()(const DWGSchema_DimensionLinear& object) override;
    //! Drawn from the lines and texts of its block; nothing without them.
    void operator()(const DWGSchema_DimensionDiameter& object) override;
    void operator()(const DWGSchema_DimensionAngular2Line& object) override;
    void operator()(const DWGSchema_DimensionAligned& object) override;
    void operator()(const DWGSchema_Circle& object) override;
    //! Drawn as a single-line text unless it is invisible.
    void operator()(const DWGSchema_AttRib& object) override;
    void operator()(const DWGSchema_ArcDimension& object) override;
    void operator()(const DWGSchema_Arc& object) override;
    bool VisitEnter(const DWGSchema_Polyline2D& object) override;
    bool VisitEnter(const DWGSchema_MInsertBlock& object) override;
    bool VisitEnter(const DWGSchema_Insert& object) override;
    bool VisitEnter(const DWGSchema_ComplexEntity& object) override;
    bool VisitEnter(const DWGSchema_BlockReference& object) override;
    bool VisitEnter(const DWGSchema_BlockHeader& object) override;
    void VisitLeave(const DWGSchema_MInsertBlock& object) override;
    void VisitLeave(const DWGSchema_Insert& object) override;
    void VisitLeave(const DWGSchema_BlockReference& object) override;
    void VisitLeave(const DWGSchema_BlockHeader& object) override;

    //! The drawing layer of a layer record; null for a record (or null) that
    //! has none.
    static ModelData_DrawingLayer LayerFor(const DWGModelG_LayoutContext& context, const DWGSchema_Layer* layer);
    //! Attaches the display order of the entity's occurrence under the
    //! current inserts, or the entity's handle when the walk of model space
    //! did not number it. Nothing for a null element.
    void AddDisplayOrderAttribute(ModelData_DrawingElement& element, const DWGSchema_Object& entity) const;

    DrawingViewAccumulator& Accumulator() noexcept { return myAccumulator; }
    const DrawingViewAccumulator& Accumulator() const noexcept { return myAccumulator; }
    //! Number of transforms on the stack (1 when the walk is balanced).
    std::size_t TransformDepth() const noexcept { return myTransforms.size(); }
    std::size_t InsertDepth() const noexcept { return myInserts.Size(); }

private:
    double Scale() const noexcept { return myContext->state->lengthScale; }
    const Transform2d& Top() const { return myTransforms.back(); }
    void PushComposed(const Transform2d& transform) { myTransforms.push_back(Transform2d::Compose(Top(), transform)); }
    void PopTransform();

    //! Runs the conversion of one entity. When the SDK's geometry refuses it
    //! (Standard_Failure), or the accumulator drops one of its elements, the
    //! entity's handle is logged (level 3, the first twenty of a build) and
    //! the walk goes on.
    template <typename Conversion>
    void Guarded(const DWGSchema_Object& entity, Conversion&& conversion);
    void LogLeftOut(const DWGSchema_Object& entity, const char* reason);

    //! Dimensions on the layer of dynamic constraints are not drawn.
    static bool IsConstraintDimension(const DWGSchema_Object& dimension);
    void AddDimension(ModelData_DrawingDimension dimension, const DWGSchema_Object& entity);
    //! Draws the dimension that the conversion makes, guarded, unless it is a
    //! constraint or the budget no longer has the entities of its block.
    template <typename Conversion>
    void ConvertDimension(const DWGSchema_Dimension& object, Conversion&& conversion);

    //! The entity's appearance, shared through the repository. Entities in a
    //! row mostly look alike: the appearance of the last one is kept with
    //! what it was resolved from, and given again while that stays the same.
    ModelData_Appearance SharedAppearance(const DWGSchema_Object& entity);
    ModelData_DrawingLayer LayerOf(const DWGSchema_Object& entity);

    DWGModelG_LayoutContext* myContext;
    DrawingViewAccumulator myAccumulator;
    std::deque<Transform2d> myTransforms;
    ModelData_AppearanceRepository* myRepository;
    DWGModelG_InsertStack myInserts;
    struct SharedLast
    {
        DWGModelG_StyleResolver::DrawingInputs inputs;
        std::vector<const DWGSchema_Insert*> inserts;
        ModelData_Appearance appearance;
    };
    std::optional<SharedLast> mySharedLast;
    bool myFirstBlock = true;
    int64_t myBlockReferenceDepth = 0;
};

} // namespace morva::internal
