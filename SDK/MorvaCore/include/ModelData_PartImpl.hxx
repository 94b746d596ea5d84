// The shared object of a part: its representations.
#pragma once

#include "Base_Macros.hxx"
#include "ModelData_BRepRepresentation.hxx"
#include "ModelData_PolyRepresentation.hxx"
#include "ModelData_SceneGraphElement.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_PartImpl : public ModelData_SceneGraphElementImpl
{
public:
    ~ModelData_PartImpl() override;

    ModelData_BRepRepresentation brep{nullptr};
    ModelData_PolyRepresentation poly{nullptr};
};

} // namespace morva
