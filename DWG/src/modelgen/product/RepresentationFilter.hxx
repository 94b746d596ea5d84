// Copies the B-rep of every part of a model (the temporary model an ACIS body
// was transferred into) into one target representation, each body of the
// part's representation a body of the target, placed by the instances on the
// way to the part, with the sub-shape appearances of the source and the
// entity's own appearance on every whole body.
#pragma once

#include <vector>

#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Transformation.hxx>

#include "DWGModelG_InsertStack.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class RepresentationFilter : public ModelData_Model::VoidElementVisitor
{
public:
    RepresentationFilter(ModelData_BRepRepresentation& target, const DWGSchema_Object& entity,
                         ModelData_AppearanceRepository& repository, const DWGModelG_InsertStack& insertStack);
    ~RepresentationFilter() override;

    void VisitPart(const ModelData_Part& part) override;
    //! Enters the instance's placement; leaving it restores the placement
    //! of the enclosing path.
    bool VisitEnterInstance(const ModelData_Instance& instance) override;
    bool VisitEnterAssembly(const ModelData_Assembly& assembly) override;
    void VisitLeave(const ModelData_Instance& instance) override;
    void VisitLeave(const ModelData_Assembly& assembly) override;

private:
    ModelData_BRepRepresentation& myTarget;
    ModelData_Transformation myTransformation;
    const DWGSchema_Object& myEntity;
    ModelData_AppearanceRepository* myRepository;
    DWGModelG_InsertStack myInsertStack;
    std::vector<ModelData_Transformation> mySaved;
};

} // namespace morva::internal
