#include "DWGRM_R15CleanerEntityContainers.hxx"

#include <algorithm>

#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_BlockReference.hxx"
#include "DWGSchema_Dictionary.hxx"
#include "DWGSchema_Insert.hxx"
#include "DWGSchema_MInsertBlock.hxx"

// -- Curves, polylines and meshes --
#include "DWGSchema_Polyline2D.hxx"
#include "DWGSchema_PolylineMesh.hxx"
#include "DWGSchema_PolylinePFace.hxx"

// -- Layouts, viewports, complex entities and OLE frames --
#include "DWGSchema_ComplexEntity.hxx"
#include "DWGSchema_Layout.hxx"
#include "DWGSchema_Viewport.hxx"

// -- Texts, MTexts and leaders --

// -- Dimensions and hatches --
#include "DWGSchema_DimensionAligned.hxx"
#include "DWGSchema_DimensionAngular2Line.hxx"
#include "DWGSchema_DimensionDiameter.hxx"
#include "DWGSchema_DimensionLinear.hxx"
#include "DWGSchema_DimensionRadius.hxx"

// -- Modeler geometry --

// -- Proxy entities --

namespace morva::internal {


bool DWGRM_R15CleanerEntityContainers::OwnerOf(const DWGSchema_Object& entity, const Spaces& spaces, uint64_t& owner)
{
    switch (entity.entityMode) {
    case DWGSchema_Object::OwnedByHandle: owner = entity.ownerHandle; return true;
    case DWGSchema_Object::InModelSpace: owner = spaces.modelSpace; return true;
    case DWGSchema_Object::InPaperSpace: owner = spaces.paperSpace; return true;
    default: return false;
    }
}

// Null objects are skipped, so callers pass optional references unchecked. emplace leaves an
// existing entry alone: a clip boundary claimed by a viewport in the first pass stays the
// viewport's when the paper space block tries to claim it in the second.
void DWGRM_R15CleanerEntityContainers::Impl::Claim(const DWGSchema_BaseEntity* object,
                                                   const DWGSchema_BaseEntity* claimant)
{
    if (object) {
        claims.emplace(object, claimant);
    }
}

bool DWGRM_R15CleanerEntityContainers::Impl::Container(const DWGSchema_EntityContainer& container)
{
    // The containers are the map's own objects, visited through it.
    containers.push_back(const_cast<DWGSchema_EntityContainer*>(&container));
    return false;
}

bool DWGRM_R15CleanerEntityContainers::Impl::VisitEnter(const DWGSchema_BlockHeader& block)
{
    return Container(block);
}

// The insert is never in the container list, so its claim takes the block header out of any child
// list that holds it. Several inserts of one block are harmless: whichever claims first, the
// effect is the same.
bool DWGRM_R15CleanerEntityContainers::Impl::VisitEnter(const DWGSchema_Insert& insert)
{
    Claim(insert.blockHeader, &insert);
    return false;
}

bool DWGRM_R15CleanerEntityContainers::Impl::VisitEnter(const DWGSchema_MInsertBlock& insert)
{
    Claim(insert.blockHeader, &insert);
    return false;
}

bool DWGRM_R15CleanerEntityContainers::Impl::VisitEnter(const DWGSchema_BlockReference& reference)
{
    Claim(reference.blockHeader, &reference);
    return false;
}

bool DWGRM_R15CleanerEntityContainers::Impl::VisitEnter(const DWGSchema_Dictionary& dictionary)
{
    // A null claimant equals no container, so the dictionary itself is dropped from every child
    // list, even when nothing else refers to it.
    Claim(&dictionary, nullptr);
    for (const auto& entry : dictionary.entries) {
        Claim(entry.second, &dictionary);
    }
    return false;
}

// -- Curves, polylines and meshes --

bool DWGRM_R15CleanerEntityContainers::Impl::VisitEnter(const DWGSchema_PolylinePFace& mesh)
{
    return Container(mesh);
}

bool DWGRM_R15CleanerEntityContainers::Impl::VisitEnter(const DWGSchema_PolylineMesh& mesh)
{
    return Container(mesh);
}

bool DWGRM_R15CleanerEntityContainers::Impl::VisitEnter(const DWGSchema_Polyline2D& polyline)
{
    return Container(polyline);
}

// -- Layouts, viewports, complex entities and OLE frames --

void DWGRM_R15CleanerEntityContainers::Impl::operator()(const DWGSchema_Viewport& viewport)
{
    // The boundary is thereby removed from the block whose range holds it and is left to the
    // viewport alone.
    Claim(viewport.clipBoundary, &viewport);
}

bool DWGRM_R15CleanerEntityContainers::Impl::VisitEnter(const DWGSchema_Layout& layout)
{
    Claim(layout.paperSpaceBlock, &layout);
    return false;
}

bool DWGRM_R15CleanerEntityContainers::Impl::VisitEnter(const DWGSchema_ComplexEntity& entity)
{
    // Both groups can refer to objects, so each is searched for segments to claim.
    for (const DWGSchema_ComplexEntity::Group* group : {&entity.first, &entity.second}) {
        for (const auto& segment : group->objectSegments) {
            Claim(segment.object, &entity);
        }
    }
    return false;
}

// -- Dimensions and hatches --

// A dimension claims its block.
void DWGRM_R15CleanerEntityContainers::Impl::operator()(const DWGSchema_DimensionRadius& dimension)
{
    Claim(dimension.block, &dimension);
}

void DWGRM_R15CleanerEntityContainers::Impl::operator()(const DWGSchema_DimensionLinear& dimension)
{
    Claim(dimension.block, &dimension);
}

void DWGRM_R15CleanerEntityContainers::Impl::operator()(const DWGSchema_DimensionDiameter& dimension)
{
    Claim(dimension.block, &dimension);
}

void DWGRM_R15CleanerEntityContainers::Impl::operator()(const DWGSchema_DimensionAngular2Line& dimension)
{
    Claim(dimension.block, &dimension);
}

void DWGRM_R15CleanerEntityContainers::Impl::operator()(const DWGSchema_DimensionAligned& dimension)
{
    Claim(dimension.block, &dimension);
}

void DWGRM_R15CleanerEntityContainers::FillRanges(const DWGRM_HandleMap& objects, const Spaces& spaces,
                                                  const DWGBase_Vector<DWGRM_OwnedRange>& ownedRanges)
{
    if (ownedRanges.empty()) {
        return;
    }
    // The range of each container; a container read twice keeps its first.
    std::unordered_map<uint64_t, const DWGRM_OwnedRange*> byOwner;
    byOwner.reserve(ownedRanges.size());
    for (const DWGRM_OwnedRange& range : ownedRanges) {
        byOwner.emplace(range.owner, &range);
    }
    // Each entity names the one container it belongs to: it enters that
    // container's list when it lies in the container's range. Entities in a
    // row mostly name one container: its range is looked up once for them.
    uint64_t lastOwner = 0;
    const DWGRM_OwnedRange* range = nullptr;
    bool looked = false;
    for (const auto& entry : objects) {
        const DWGSchema_Object* object = entry.second.get();
        uint64_t owner = 0;
        if (!object || !OwnerOf(*object, spaces, owner)) {
            continue;
        }
        if (!looked || owner != lastOwner) {
            const auto it = byOwner.find(owner);
            range = it == byOwner.end() ? nullptr : it->second;
            lastOwner = owner;
            looked = true;
        }
        if (range && entry.first >= range->first && entry.first <= range->last && entry.first != range->owner) {
            range->list->push_back(object);
        }
    }
}

void DWGRM_R15CleanerEntityContainers::Run(const DWGRM_HandleMap& objects, const Spaces& spaces,
                                           const DWGBase_Vector<DWGRM_OwnedRange>& ownedRanges)
{
    FillRanges(objects, spaces, ownedRanges);
    Impl state;
    state.spaces = spaces;
    for (const auto& entry : objects) {
        if (entry.second) {
            entry.second->Accept(state);
        }
    }
    RemoveMarked(state);
}

void DWGRM_R15CleanerEntityContainers::RemoveMarked(Impl& state)
{
    for (DWGSchema_EntityContainer* container : state.containers) {
        // In place, in order: most lists keep every child. The lists hold only
        // entities whose ownership data names their container, and such an
        // entity names no other, so only the claims of objects that are no
        // containers can take it away.
        auto& children = container->children;
        const auto removed = [&](const DWGSchema_Object* child) {
            const auto claim = state.claims.find(child);
            return claim != state.claims.end() && claim->second != container;
        };
        children.erase(std::remove_if(children.begin(), children.end(), removed), children.end());
    }
}

} // namespace morva::internal
