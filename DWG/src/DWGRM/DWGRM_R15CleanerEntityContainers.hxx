// R2000 containers name their first and last entity, and the range between
// them also catches objects that belong elsewhere. This pass, run once after
// the object loop of an R2000 file, fills every noted range's list with the
// entities of the range whose own ownership data names the container (each
// entity names one, so all lists together hold at most one entry per
// object, however the ranges overlap), and then leaves in every container's
// child list only what belongs to it: what names the container as its owner
// and is claimed by no other object (a block an insert or layout points to, a
// dictionary's entries, a viewport's clip boundary). A nested container's
// children name that container, so they leave the outer one's list without a
// claim of their own.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "DWGBase_VoidVisitor.hxx"
#include "DWGRM_HandleMap.hxx"
#include "DWGRM_ObjectReadInfo.hxx"
#include "DWGSchema_EntityContainer.hxx"

namespace morva::internal {

class DWGRM_R15CleanerEntityContainers
{
public:
    //! The blocks that entity modes 2 (model space) and 1 (paper space) name.
    struct Spaces
    {
        uint64_t modelSpace = 0;
        uint64_t paperSpace = 0;
    };

    static void Run(const DWGRM_HandleMap& objects, const Spaces& spaces,
                    const DWGBase_Vector<DWGRM_OwnedRange>& ownedRanges = {});
    //! The container that an entity's own ownership data names: its owner's
    //! handle, or the model- or paper-space block its entity mode names.
    //! False for objects that are no entities.
    static bool OwnerOf(const DWGSchema_Object& entity, const Spaces& spaces, uint64_t& owner);
    //! Fills the lists of the ranges, each with the entities of its range
    //! that belong to its container, in handle order.
    static void FillRanges(const DWGRM_HandleMap& objects, const Spaces& spaces,
                           const DWGBase_Vector<DWGRM_OwnedRange>& ownedRanges);

    //! Records the claims of the objects that are no containers (the first
    //! claim of an object stands) and collects the containers.
    class Impl : public DWGBase_VoidVisitor<0>
    {
    public:
        using DWGBase_VoidVisitor<0>::operator();
        using DWGBase_VoidVisitor<0>::VisitEnter;

        bool VisitEnter(const DWGSchema_BlockHeader& block) override;
        bool VisitEnter(const DWGSchema_Insert& insert) override;
        bool VisitEnter(const DWGSchema_MInsertBlock& insert) override;
        bool VisitEnter(const DWGSchema_BlockReference& reference) override;
        bool VisitEnter(const DWGSchema_Dictionary& dictionary) override;

        // -- Curves, polylines and meshes --
        bool VisitEnter(const DWGSchema_PolylinePFace& mesh) override;
        bool VisitEnter(const DWGSchema_PolylineMesh& mesh) override;
        bool VisitEnter(const DWGSchema_Polyline2D& polyline) override;

        // -- Layouts, viewports, complex entities and OLE frames --
        void operator()(const DWGSchema_Viewport& viewport) override;
        bool VisitEnter(const DWGSchema_Layout& layout) override;
        bool VisitEnter(const DWGSchema_ComplexEntity& entity) override;

        // -- Texts, MTexts and leaders --

        // -- Dimensions and hatches --
        void operator()(const DWGSchema_DimensionRadius& dimension) override;
        void operator()(const DWGSchema_DimensionLinear& dimension) override;
        void operator()(const DWGSchema_DimensionDiameter& dimension) override;
        void operator()(const DWGSchema_DimensionAngular2Line& dimension) override;
        void operator()(const DWGSchema_DimensionAligned& dimension) override;

        // -- Modeler geometry --

        // -- Proxy entities --

        //! What the visit of a container does: note it for the clean-up.
        bool Container(const DWGSchema_EntityContainer& container);
        void Claim(const DWGSchema_BaseEntity* object, const DWGSchema_BaseEntity* claimant);

        //! Claimant by object address (null claimant: claimed by nobody in particular).
        std::unordered_map<const DWGSchema_BaseEntity*, const DWGSchema_BaseEntity*> claims;
        Spaces spaces;
        std::vector<DWGSchema_EntityContainer*> containers;
    };

    static void RemoveMarked(Impl& state);
};

} // namespace morva::internal
