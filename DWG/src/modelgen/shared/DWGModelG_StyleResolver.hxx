// How an entity looks and where an insert places its block, in the SDK's
// terms: placement, colour, transparency, line pattern and line width,
// resolved through the layer ("by layer"), the enclosing inserts ("by
// block") and the layer "0", which stands for the layer of the enclosing
// insert. The operations keep no state; each takes the insert stack by
// reference, may take inserts off it while it resolves, and returns it as it
// was given.
#pragma once

#include <cstdint>

#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Transformation.hxx>

#include "DWGModelG_InsertStack.hxx"
#include "DWGModelG_OcsRotation.hxx"
#include "DWGSchema_Insert.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_LType.hxx"
#include "DWGSchema_Material.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

//! The layer whose properties an entity takes: its own unless that is "0"
//! (or absent), then the innermost insert's layer that is present and not
//! "0", else the entity's own (the layer "0", or null).
const DWGSchema_Layer* EffectiveLayer(const DWGSchema_Object& entity, DWGModelG_InsertStack& stack);

class DWGModelG_StyleResolver
{
public:
    //! Where the insert puts its block: the object-to-world rotation of its
    //! extrusion after the rotation about Z, the insertion point (scaled by
    //! lengthScale) as translation, and the scale factor when the insert's
    //! scale is uniform and positive (none otherwise). Values that are not
    //! finite count as zero.
    static ModelData_Transformation InsertTransformation(const DWGSchema_Insert& insert, double lengthScale);

    //! Each byte divided by 255.
    static ModelData_Color ColorFromRGBA(int red, int green, int blue, int alpha);

    //! Alpha from 0 (transparent) to 1 (opaque).
    static float ResolveTransparency(const DWGSchema_Object& entity, DWGModelG_InsertStack& stack);

    //! The colour of an entity as an appearance, following "by block" to the
    //! enclosing inserts; null when it has none.
    static ModelData_Appearance ResolveMaterialByBlock(const DWGSchema_Object& entity, DWGModelG_InsertStack& stack,
                                                       float alpha);

    //! The colour or material appearance of an entity whose effective layer
    //! is present; null when no colour applies.
    static ModelData_Appearance MaterialAppearance(const DWGSchema_Object& entity, float alpha,
                                                   DWGModelG_InsertStack& stack);

    //! The appearance of a solid, surface or mesh.
    static ModelData_Appearance SurfaceAppearance(const DWGSchema_Object& entity, DWGModelG_InsertStack& stack);

    //! The appearance of a 2D drawing element: its colour part (possibly
    //! empty) and always line properties.
    static ModelData_Appearance DrawingAppearance(const DWGSchema_Object& entity, DWGModelG_InsertStack& stack);

    //! All that DrawingAppearance reads of the entity itself: its colour and
    //! transparency, layer, material, line type and line weight (the records
    //! they name, and the inserts of the stack, are read the same way). Two
    //! entities with equal inputs under one insert stack look alike.
    struct DrawingInputs
    {
        explicit DrawingInputs(const DWGSchema_Object& entity) noexcept;
        bool operator==(const DrawingInputs& other) const noexcept;
        bool operator!=(const DrawingInputs& other) const noexcept { return !(*this == other); }

        uint32_t rgba;
        uint32_t colorKind;
        uint32_t transparencyKind;
        uint32_t lineTypeMode;
        uint32_t lineWeightKind;
        uint64_t lineWeightBits; //!< the millimetres' bits: equal values, or the same NaN
        const DWGSchema_Layer* layer;
        const DWGSchema_Material* material;
        const DWGSchema_LType* lineType;
    };

    //! The appearance of a drawing layer: its colour and line properties.
    static ModelData_Appearance AppearanceFromRGB(const DWGSchema_Layer& layer);

    //! Line-pattern code of a line type, by its name.
    static uint32_t ClassifyLineType(const DWGSchema_LType& lineType);
    static uint32_t ResolveLineType(const DWGSchema_Object& entity, DWGModelG_InsertStack& stack);
    //! Line width in millimetres.
    static double ResolveLineWeight(const DWGSchema_Object& entity, DWGModelG_InsertStack& stack);

    //! Whether the material is the one every drawing carries as its default
    //! ("Global"), whose settings say nothing about the entities using it.
    static bool IsReservedMaterial(const DWGSchema_Material& material);
};

} // namespace morva::internal
