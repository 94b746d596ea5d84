// The calls through which a reader builds a product structure: assemblies,
// instances and parts are entered and left in nesting order, each given by
// a target.
#pragma once

#include <Standard_Handle.hxx>
#include <TCollection_ExtendedString.hxx>

#include "Base_Macros.hxx"
#include "ModelData_ElementTarget.hxx"

namespace morva {

class MORVACORE_EXPORT ModelG_BaseBuilder
{
public:
    virtual ~ModelG_BaseBuilder();

    //! isNew is true the first time a target is entered.
    virtual void VisitEnterAssembly(const Handle(ModelData_ElementTarget)& target, bool isNew) = 0;
    virtual void VisitEnterInstance(const Handle(ModelData_ElementTarget)& target, bool isNew) = 0;
    virtual void VisitEnterPart(const Handle(ModelData_ElementTarget)& target, bool isNew) = 0;
    virtual void VisitLeaveAssembly() = 0;
    virtual void VisitLeaveInstance() = 0;
    virtual void VisitLeavePart() = 0;

    //! A target for a new assembly of that name.
    virtual Handle(ModelData_ElementTarget) CreateAssemblyTarget(const TCollection_ExtendedString& name) = 0;
};

} // namespace morva
