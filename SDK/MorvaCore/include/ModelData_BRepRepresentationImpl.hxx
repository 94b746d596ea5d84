// The shared object of a B-rep representation.
#pragma once

#include <memory>
#include <vector>

#include <NCollection_DataMap.hxx>
#include <TopTools_ShapeMapHasher.hxx>

#include "Base_Macros.hxx"
#include "ModelData_BRepRepresentation.hxx"
#include "ModelData_BaseObject.hxx"
#include "ModelData_LazyProviders.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_BRepRepresentationImpl : public ModelData_BaseObjectImpl
{
public:
    //! The provider base that readers derive from: Feed runs Build.
    class MORVACORE_EXPORT Provider : public ModelData_BRepRepresentation::Provider
    {
    public:
        ~Provider() override;
        void Feed(ModelData_BRepRepresentation& representation, Base_ProgressStatus& status) override;
        virtual void Build(ModelData_BRepRepresentation& representation, Base_ProgressStatus& status) = 0;
    };

    ModelData_BRepRepresentationImpl();
    ~ModelData_BRepRepresentationImpl() override;

private:
    friend class ModelData_BRepRepresentation;

    ModelData_LazyProviders<ModelData_BRepRepresentation> myProviders;
    std::vector<ModelData_Shape> myBodies;
    NCollection_DataMap<TopoDS_Shape, ModelData_Appearance, TopTools_ShapeMapHasher> myAppearances;
};

} // namespace morva
