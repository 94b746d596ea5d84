#include "DWGModelG_ProductStructureVisitorWithConverter.hxx"

#include <algorithm>

#include <Base_UTF16String.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_InstanceImpl.hxx>
#include <ModelData_SingleElementTarget.hxx>
#include <TCollection_ExtendedString.hxx>

#include "DWGModelG_StyleResolver.hxx"
#include "DWGSchema_3DSolid.hxx"
#include "DWGSchema_BlockReference.hxx"
#include "DWGSchema_ExtrudedSurface.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_LoftedSurface.hxx"
#include "DWGSchema_MInsertBlock.hxx"
#include "DWGSchema_PlaneSurface.hxx"
#include "DWGSchema_PolylineMesh.hxx"
#include "DWGSchema_PolylinePFace.hxx"
#include "DWGSchema_Region.hxx"
#include "DWGSchema_RevolvedSurface.hxx"
#include "DWGSchema_SubDMesh.hxx"
#include "DWGSchema_Surface.hxx"

namespace morva::internal {

namespace {

// The two layers whose entities the 3D conversion leaves out. They start
// with '*', which no layer name of a drawing may hold, so that no drawing's
// own layer is ever taken for them; a program that writes into the parsed
// model can use them to keep entities out of the product structure. Built
// when first used.
const DWGBase_String& ExcludedLayerA()
{
    static const DWGBase_String theName = [] {
        DWGBase_String name(1, '*');
        name += "NO_EXPORT";
        name += '*';
        return name;
    }();
    return theName;
}

const DWGBase_String& ExcludedLayerB()
{
    static const DWGBase_String theName = [] {
        DWGBase_String name(1, '*');
        name += "SKIP3D";
        name += '*';
        return name;
    }();
    return theName;
}

TCollection_ExtendedString ToExtended(const Base_UTF16String& text)
{
    return TCollection_ExtendedString(static_cast<Standard_ExtString>(text.String()));
}

Base_UTF16String FromExtended(const TCollection_ExtendedString& text)
{
    return Base_UTF16String(reinterpret_cast<const char16_t*>(text.ToExtString()),
                            static_cast<std::size_t>(text.Length()));
}

Base_UTF16String FromUTF8(const DWGBase_String& text)
{
    return Base_UTF16String(std::string(text.begin(), text.end()));
}

} // namespace

bool DWGModelG_IsOnExcludedLayer(const DWGSchema_Object& entity)
{
    if (!entity.layer) {
        return false;
    }
    const DWGBase_String& name = entity.layer->name;
    return name == ExcludedLayerA() || name == ExcludedLayerB();
}

Handle(ModelData_ElementTarget) DWGModelG_AssemblyNameForBlock(ModelG_BaseBuilder& builder,
                                                               const DWGSchema_BlockHeader& block)
{
    static const DWGBase_String theModelSpace("*Model_Space");
    const DWGBase_String name = block.name == theModelSpace ? DWGBase_String("Model_Space") : block.name;
    return builder.CreateAssemblyTarget(ToExtended(FromUTF8(name)));
}

DWGModelG_ProductStructureVisitorWithConverter::DWGModelG_ProductStructureVisitorWithConverter(
    DWGModelG_ProductStructureBuilder& builder)
    : myBuilder(&builder)
{
    InitState();
}

DWGModelG_ProductStructureVisitorWithConverter::~DWGModelG_ProductStructureVisitorWithConverter()
{
    DestroyState();
}

void DWGModelG_ProductStructureVisitorWithConverter::InitState()
{
    myAllocator = new NCollection_IncAllocator(24600);
    myTargets = std::make_unique<TargetMap>(8, AddressHash(), std::equal_to<const void*>(),
                                            TargetAllocator(myAllocator));
    myTargets->max_load_factor(1.0f);
}

void DWGModelG_ProductStructureVisitorWithConverter::DestroyState()
{
    myTargets.reset();
    myAllocator.Nullify();
}

void DWGModelG_ProductStructureVisitorWithConverter::ReleaseState(DWGModelG_ProductStructureBuilder& builder)
{
    builder.Release();
}

bool DWGModelG_ProductStructureVisitorWithConverter::PassesFilter(const DWGSchema_Object& entity) const
{
    return entity.visible && !DWGModelG_IsOnExcludedLayer(entity) && (!entity.layer || !entity.layer->IsFrozen());
}

void DWGModelG_ProductStructureVisitorWithConverter::CollectBody(const DWGSchema_Object& entity)
{
    if (PassesFilter(entity)) {
        myBuilder->SetBRepFlag();
        myBuilder->AddBody(entity);
    }
}

void DWGModelG_ProductStructureVisitorWithConverter::CollectMesh(const DWGSchema_Object& entity)
{
    if (PassesFilter(entity)) {
        myBuilder->AddBody(entity);
    }
}

bool DWGModelG_ProductStructureVisitorWithConverter::IsOnPath(const DWGSchema_BlockHeader* block) const
{
    return WalkPath().Contains(block);
}

void DWGModelG_ProductStructureVisitorWithConverter::operator()(const DWGSchema_3DSolid& object) { CollectBody(object); }
void DWGModelG_ProductStructureVisitorWithConverter::operator()(const DWGSchema_Region& object) { CollectBody(object); }
void DWGModelG_ProductStructureVisitorWithConverter::operator()(const DWGSchema_Surface& object) { CollectBody(object); }
void DWGModelG_ProductStructureVisitorWithConverter::operator()(const DWGSchema_ExtrudedSurface& object)
{
    CollectBody(object);
}
void DWGModelG_ProductStructureVisitorWithConverter::operator()(const DWGSchema_LoftedSurface& object)
{
    CollectBody(object);
}
void DWGModelG_ProductStructureVisitorWithConverter::operator()(const DWGSchema_PlaneSurface& object)
{
    CollectBody(object);
}
void DWGModelG_ProductStructureVisitorWithConverter::operator()(const DWGSchema_RevolvedSurface& object)
{
    CollectBody(object);
}
void DWGModelG_ProductStructureVisitorWithConverter::operator()(const DWGSchema_SubDMesh& object) { CollectMesh(object); }

bool DWGModelG_ProductStructureVisitorWithConverter::VisitEnter(const DWGSchema_PolylinePFace& object)
{
    CollectMesh(object);
    return false;
}

bool DWGModelG_ProductStructureVisitorWithConverter::VisitEnter(const DWGSchema_PolylineMesh& object)
{
    CollectMesh(object);
    return false;
}

bool DWGModelG_ProductStructureVisitorWithConverter::VisitEnter(const DWGSchema_Layout&)
{
    return false;
}

bool DWGModelG_ProductStructureVisitorWithConverter::VisitEnter(const DWGSchema_Dictionary&)
{
    return false;
}

bool DWGModelG_ProductStructureVisitorWithConverter::VisitEnter(const DWGSchema_BlockReference& object)
{
    return !IsOnPath(object.blockHeader);
}

bool DWGModelG_ProductStructureVisitorWithConverter::VisitEnter(const DWGSchema_MInsertBlock& object)
{
    return !IsOnPath(object.blockHeader);
}

bool DWGModelG_ProductStructureVisitorWithConverter::VisitEnter(const DWGSchema_BlockHeader& object)
{
    // The walk enters no block that is already on its path.
    if (!object.visible) {
        myBlocksEntered.push_back(false);
        return false;
    }
    bool isNew = false;
    auto found = myTargets->find(&object);
    if (found == myTargets->end()) {
        found = myTargets->emplace(&object, DWGModelG_AssemblyNameForBlock(myBuilder->ModelBuilder(), object)).first;
        isNew = true;
    }
    myBuilder->EnterAssembly(found->second, isNew);
    myBlocksEntered.push_back(true);
    return isNew;
}

void DWGModelG_ProductStructureVisitorWithConverter::VisitLeave(const DWGSchema_BlockHeader& object)
{
    const bool entered = !myBlocksEntered.empty() && myBlocksEntered.back();
    if (!myBlocksEntered.empty()) {
        myBlocksEntered.pop_back();
    }
    if (!entered) {
        return;
    }
    myBuilder->LeaveBlock(object);
}

bool DWGModelG_ProductStructureVisitorWithConverter::VisitEnter(const DWGSchema_Insert& object)
{
    // An insert of a block that is being walked would place the block inside
    // itself: it is left out.
    if (!object.visible || IsOnPath(object.blockHeader)) {
        myInsertsEntered.push_back(false);
        return false;
    }
    const auto found = myTargets->find(&object);
    if (found != myTargets->end()) {
        myBuilder->EnterInstance(object, found->second, false);
        myInsertsEntered.push_back(true);
        return false;
    }
    const ModelData_Transformation transformation =
        DWGModelG_StyleResolver::InsertTransformation(object, myBuilder->LengthScale());
    ModelData_Instance instance(FromExtended(ToExtended(FromUTF8(object.name))));
    instance.SetTransformation(transformation);
    const ModelData_Appearance appearance =
        DWGModelG_StyleResolver::ResolveMaterialByBlock(object, myBuilder->InsertStack(), 1.0f);
    if (!appearance.IsNull()) {
        instance.SetAppearance(myBuilder->AppearanceRepository().Insert(appearance));
    }
    Handle(ModelData_ElementTarget) target = new ModelData_SingleElementTarget(instance);
    myTargets->emplace(&object, target);
    myBuilder->EnterInstance(object, target, true);
    myInsertsEntered.push_back(true);
    return true;
}

void DWGModelG_ProductStructureVisitorWithConverter::VisitLeave(const DWGSchema_Insert& object)
{
    const bool entered = !myInsertsEntered.empty() && myInsertsEntered.back();
    if (!myInsertsEntered.empty()) {
        myInsertsEntered.pop_back();
    }
    if (!entered) {
        return;
    }
    const auto found = myTargets->find(&object);
    if (found != myTargets->end() && !found->second.IsNull()) {
        const ModelData_Instance instance = ModelData_Instance::Cast(found->second->ConnectingElement());
        if (ModelData_InstanceImpl* impl = instance.InstanceImpl()) {
            const ModelData_Assembly assembly = ModelData_Assembly::Cast(impl->Reference());
            if (!assembly.IsNull() && assembly.NumberOfInstances() == 0) {
                impl->Reference().Nullify();
            }
        }
    }
    myBuilder->LeaveInstance();
}

} // namespace morva::internal
