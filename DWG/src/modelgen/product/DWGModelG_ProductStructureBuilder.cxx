#include "DWGModelG_ProductStructureBuilder.hxx"

#include <algorithm>

#include <ModelData_Assembly.hxx>
#include <ModelData_AssemblyImpl.hxx>
#include <ModelData_ModelImpl.hxx>

namespace morva::internal {

DWGModelG_ProductStructureBuilder::DWGModelG_ProductStructureBuilder(ModelData_Model& model, double lengthScale)
    : myModelBuilder(model), myLengthScale(lengthScale), myAppearances(&model.Content().AppearanceRepository())
{
}

DWGModelG_ProductStructureBuilder::~DWGModelG_ProductStructureBuilder() = default;

DWGModelG_ProductStructureBuilder::PartBuilder DWGModelG_ProductStructureBuilder::NewLazyPartBuilder() const
{
    return std::allocate_shared<DWGModelG_LazyPartBuilder>(Base_Allocator<DWGModelG_LazyPartBuilder>(),
                                                           myInsertStack);
}

void DWGModelG_ProductStructureBuilder::AddBody(const DWGSchema_Object& entity)
{
    const DWGModelG_LazyPartBuilder::ObjectHandle handle(&entity);
    if (!myPartBuilders.empty()) {
        myPartBuilders.back()->AddEntity(handle);
        return;
    }
    PartBuilder part = NewLazyPartBuilder();
    myFinishedParts.push_back(part);
    part->AddEntity(handle);
}

void DWGModelG_ProductStructureBuilder::EnterAssembly(const Handle(ModelData_ElementTarget)& target, bool isNew)
{
    myModelBuilder.VisitEnterAssembly(target, isNew);
    myPartBuilders.push_back(NewLazyPartBuilder());
}

void DWGModelG_ProductStructureBuilder::LeaveBlock(const DWGSchema_BlockHeader& /*block*/)
{
    if (!myPartBuilders.empty()) {
        const PartBuilder& part = myPartBuilders.back();
        if (!part->Entities().empty()) {
            myFinishedParts.push_back(part);
            myModelBuilder.VisitEnterPart(part->PartTarget(), true);
            myModelBuilder.VisitLeavePart();
        }
    }
    if (ModelData_AssemblyImpl* assembly = myModelBuilder.CurrentAssembly().AssemblyImpl()) {
        auto& children = assembly->Children();
        children.erase(std::remove_if(children.begin(), children.end(),
                                      [](const ModelData_Instance& child) { return child.Reference().IsNull(); }),
                       children.end());
    }
    if (!myPartBuilders.empty()) {
        myPartBuilders.pop_back();
    }
    myModelBuilder.VisitLeaveAssembly();
}

void DWGModelG_ProductStructureBuilder::EnterInstance(const DWGSchema_Insert& insert,
                                                      const Handle(ModelData_ElementTarget)& target, bool isNew)
{
    myModelBuilder.VisitEnterInstance(target, isNew);
    myInsertStack.Push(&insert);
}

void DWGModelG_ProductStructureBuilder::LeaveInstance()
{
    myModelBuilder.VisitLeaveInstance();
    myInsertStack.Pop();
}

void DWGModelG_ProductStructureBuilder::AddRepresentations()
{
    for (const PartBuilder& part : myFinishedParts) {
        if (myBRepFlag) {
            part->AddBRepRepresentation(myLengthScale, part->InsertStack());
        } else {
            part->AddPolyRepresentation(myLengthScale, part->InsertStack());
        }
    }
}

void DWGModelG_ProductStructureBuilder::Release()
{
    myInsertStack = DWGModelG_InsertStack();
    myFinishedParts.clear();
    myPartBuilders.clear();
}

} // namespace morva::internal
