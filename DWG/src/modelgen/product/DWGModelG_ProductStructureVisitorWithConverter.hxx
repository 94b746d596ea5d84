// The walk of the model-space block that builds the product structure: one
// assembly per block header, one instance per insert (placed and coloured
// through the insert stack), and per block one part that collects the
// block's visible ACIS-based bodies and meshes for later conversion. Each
// block is converted once however often it is placed; a block is never
// entered again below itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <ModelData_ElementTarget.hxx>
#include <NCollection_IncAllocator.hxx>
#include <NCollection_StdAllocator.hxx>
#include <Standard_Handle.hxx>

#include "DWGBase_VoidVisitor.hxx"
#include "DWGModelG_ProductStructureBuilder.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

//! Whether the entity is on one of the two layers reserved for what the 3D
//! conversion leaves out.
bool DWGModelG_IsOnExcludedLayer(const DWGSchema_Object& entity);

//! The target of a new assembly for the block: named "Model_Space" for the
//! block "*Model_Space" (exactly), else by the block's name.
Handle(ModelData_ElementTarget) DWGModelG_AssemblyNameForBlock(ModelG_BaseBuilder& builder,
                                                               const DWGSchema_BlockHeader& block);

class DWGModelG_ProductStructureVisitorWithConverter : public DWGBase_VoidVisitor<1>
{
public:
    //! Starts with an empty target map (InitState).
    explicit DWGModelG_ProductStructureVisitorWithConverter(DWGModelG_ProductStructureBuilder& builder);
    ~DWGModelG_ProductStructureVisitorWithConverter() override;

    //! Makes the empty target map.
    void InitState();
    //! Releases the target map and the references it holds.
    void DestroyState();
    //! Releases the builder's stacks and finished parts.
    static void ReleaseState(DWGModelG_ProductStructureBuilder& builder);

    using DWGBase_VoidVisitor<1>::operator();
    using DWGBase_VoidVisitor<1>::VisitEnter;
    using DWGBase_VoidVisitor<1>::VisitLeave;

    void operator()(const DWGSchema_3DSolid& object) override;
    void operator()(const DWGSchema_Region& object) override;
    void operator()(const DWGSchema_Surface& object) override;
    void operator()(const DWGSchema_ExtrudedSurface& object) override;
    void operator()(const DWGSchema_LoftedSurface& object) override;
    void operator()(const DWGSchema_PlaneSurface& object) override;
    void operator()(const DWGSchema_RevolvedSurface& object) override;
    void operator()(const DWGSchema_SubDMesh& object) override;
    bool VisitEnter(const DWGSchema_PolylinePFace& object) override;
    bool VisitEnter(const DWGSchema_PolylineMesh& object) override;
    bool VisitEnter(const DWGSchema_Layout& object) override;
    bool VisitEnter(const DWGSchema_Dictionary& object) override;
    bool VisitEnter(const DWGSchema_BlockReference& object) override;
    bool VisitEnter(const DWGSchema_MInsertBlock& object) override;
    bool VisitEnter(const DWGSchema_BlockHeader& object) override;
    void VisitLeave(const DWGSchema_BlockHeader& object) override;
    bool VisitEnter(const DWGSchema_Insert& object) override;
    void VisitLeave(const DWGSchema_Insert& object) override;

    //! The targets made so far.
    std::size_t TargetCount() const noexcept { return myTargets ? myTargets->size() : 0; }

private:
    struct AddressHash
    {
        std::size_t operator()(const void* object) const noexcept
        {
            const auto address = reinterpret_cast<std::uintptr_t>(object);
            return static_cast<std::size_t>(address + (address >> 3));
        }
    };
    using TargetAllocator = NCollection_StdAllocator<std::pair<const void* const, Handle(ModelData_ElementTarget)>>;
    using TargetMap = std::unordered_map<const void*, Handle(ModelData_ElementTarget), AddressHash,
                                         std::equal_to<const void*>, TargetAllocator>;

    bool PassesFilter(const DWGSchema_Object& entity) const;
    void CollectBody(const DWGSchema_Object& entity);
    void CollectMesh(const DWGSchema_Object& entity);
    bool IsOnPath(const DWGSchema_BlockHeader* block) const;

    Handle(NCollection_IncAllocator) myAllocator;
    std::unique_ptr<TargetMap> myTargets;
    DWGModelG_ProductStructureBuilder* myBuilder;
    //! For each block header and insert enter not yet left: whether it was
    //! entered (its leave then undoes it).
    std::vector<bool> myBlocksEntered;
    std::vector<bool> myInsertsEntered;
};

} // namespace morva::internal
