// A part: a leaf of the product structure whose geometry is held by its
// representations, a B-rep one and a polygonal one.
#pragma once

#include "Base_Macros.hxx"
#include "ModelData_BRepRepresentation.hxx"
#include "ModelData_PolyRepresentation.hxx"
#include "ModelData_SceneGraphElement.hxx"

namespace morva {

class ModelData_PartImpl;

class MORVACORE_EXPORT ModelData_Part : public ModelData_SceneGraphElement
{
public:
    ~ModelData_Part() override;
    //! A null part.
    ModelData_Part() = default;
    explicit ModelData_Part(const Base_UTF16String& name);
    static ModelData_Part Cast(const ModelData_SceneGraphElement& element);

    //! Sets the representation of its kind, replacing an earlier one.
    void AddRepresentation(const ModelData_BRepRepresentation& representation);
    void AddRepresentation(const ModelData_PolyRepresentation& representation);

    //! Null when the part has none of that kind.
    ModelData_BRepRepresentation BRepRepresentation() const;
    ModelData_PolyRepresentation PolyRepresentation() const;

    ModelData_PartImpl* PartImpl() const noexcept;
};

} // namespace morva
