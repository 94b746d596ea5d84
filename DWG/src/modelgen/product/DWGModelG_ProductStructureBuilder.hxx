// The state of one product-structure walk: the model builder that receives
// the assemblies, instances and parts, the part builders of the blocks being
// walked and those finished, and the inserts currently entered.
#pragma once

#include <memory>
#include <vector>

#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_ElementTarget.hxx>
#include <ModelData_Model.hxx>
#include <ModelG_ModelBuilder.hxx>
#include <Standard_Handle.hxx>

#include "DWGModelG_InsertStack.hxx"
#include "DWGModelG_LazyPartBuilder.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Insert.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGModelG_ProductStructureBuilder
{
public:
    using PartBuilder = std::shared_ptr<DWGModelG_LazyPartBuilder>;

    DWGModelG_ProductStructureBuilder(ModelData_Model& model, double lengthScale);
    ~DWGModelG_ProductStructureBuilder();
    DWGModelG_ProductStructureBuilder(const DWGModelG_ProductStructureBuilder&) = delete;
    DWGModelG_ProductStructureBuilder& operator=(const DWGModelG_ProductStructureBuilder&) = delete;

    //! Collects a 3D entity into the part of the block being walked; outside
    //! any block the entity gets a part of its own.
    void AddBody(const DWGSchema_Object& entity);
    //! Enters a block's assembly and starts its part.
    void EnterAssembly(const Handle(ModelData_ElementTarget)& target, bool isNew);
    //! Ends the block's part (added when it collected anything), removes the
    //! assembly's instances that place nothing, and leaves the assembly.
    void LeaveBlock(const DWGSchema_BlockHeader& block);
    //! Enters an insert's instance and pushes the insert.
    void EnterInstance(const DWGSchema_Insert& insert, const Handle(ModelData_ElementTarget)& target, bool isNew);
    //! Leaves the instance and pops the insert.
    void LeaveInstance();
    PartBuilder NewLazyPartBuilder() const;

    //! Gives every finished part its provider: B-rep when the walk met an
    //! ACIS-based body anywhere, polygonal otherwise.
    void AddRepresentations();

    //! Empties the stacks and the finished parts.
    void Release();

    ModelG_ModelBuilder& ModelBuilder() noexcept { return myModelBuilder; }
    double LengthScale() const noexcept { return myLengthScale; }
    bool BRepFlag() const noexcept { return myBRepFlag; }
    void SetBRepFlag() noexcept { myBRepFlag = true; }
    ModelData_AppearanceRepository& AppearanceRepository() noexcept { return *myAppearances; }
    DWGModelG_InsertStack& InsertStack() noexcept { return myInsertStack; }
    const std::vector<PartBuilder>& FinishedParts() const noexcept { return myFinishedParts; }

private:
    ModelG_ModelBuilder myModelBuilder;
    double myLengthScale;
    bool myBRepFlag = false;
    ModelData_AppearanceRepository* myAppearances;
    std::vector<PartBuilder> myPartBuilders;
    std::vector<PartBuilder> myFinishedParts;
    DWGModelG_InsertStack myInsertStack;
};

} // namespace morva::internal
