// Where a model builder puts what it is given: a target connects to one
// scene-graph element. Targets are Open CASCADE handles.
#pragma once

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include "Base_Macros.hxx"
#include "ModelData_SceneGraphElement.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_ElementTarget : public Standard_Transient
{
public:
    ~ModelData_ElementTarget() override;
    //! The element the target stands for.
    virtual ModelData_SceneGraphElement ConnectingElement() const = 0;

    DEFINE_STANDARD_RTTI_INLINE(ModelData_ElementTarget, Standard_Transient)
};

} // namespace morva
