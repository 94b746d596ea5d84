// Builds the scene graph of a model from the enter and leave calls:
// - an assembly entered right after an instance is what that instance
//   places; entered with nothing open it becomes a root of the model;
// - an assembly entered while another assembly is open, without an instance
//   of its own (a block placed by reference), is placed in the open assembly
//   by a new unnamed instance at the identity; that instance is taken out
//   again when the assembly is left with no children, so that nothing empty
//   is placed;
// - an instance entered is added to the open assembly (once: entering the
//   same instance again there adds nothing); with nothing open it is a root;
// - a part entered is added to the open assembly by a new unnamed instance
//   at the identity; with nothing open it is a root.
// Leaving closes what was entered last; a leave with nothing open is ignored.
#pragma once

#include <vector>

#include "Base_Macros.hxx"
#include "ModelData_Assembly.hxx"
#include "ModelData_Instance.hxx"
#include "ModelData_Model.hxx"
#include "ModelG_BaseBuilder.hxx"

namespace morva {

class MORVACORE_EXPORT ModelG_ModelBuilder : public ModelG_BaseBuilder
{
public:
    explicit ModelG_ModelBuilder(ModelData_Model& model);
    ~ModelG_ModelBuilder() override;

    void VisitEnterAssembly(const Handle(ModelData_ElementTarget)& target, bool isNew) override;
    void VisitEnterInstance(const Handle(ModelData_ElementTarget)& target, bool isNew) override;
    void VisitEnterPart(const Handle(ModelData_ElementTarget)& target, bool isNew) override;
    void VisitLeaveAssembly() override;
    void VisitLeaveInstance() override;
    void VisitLeavePart() override;
    Handle(ModelData_ElementTarget) CreateAssemblyTarget(const TCollection_ExtendedString& name) override;

    //! The innermost open assembly; null when none is open.
    ModelData_Assembly CurrentAssembly() const;
    ModelData_Model& Model() noexcept { return myModel; }

private:
    enum class Kind { Assembly, Instance, Part };
    struct Frame
    {
        Kind kind;
        ModelData_SceneGraphElement element;
        //! For an assembly placed by the builder itself: that instance and
        //! the assembly it was added to.
        ModelData_Instance implicitInstance;
        ModelData_Assembly parent;
    };

    void Pop(Kind kind);

    ModelData_Model& myModel;
    std::vector<Frame> myStack;
};

} // namespace morva
