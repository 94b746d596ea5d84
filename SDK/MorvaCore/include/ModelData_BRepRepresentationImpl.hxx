// The shared object of a B-rep representation.
#pragma once

#include <memory>
#include <vector>

#include <NCollection_DataMap.hxx>
#include <Standard_Integer.hxx>
#include <TopoDS_Shape.hxx>

#include "Base_Macros.hxx"
#include "ModelData_BRepRepresentation.hxx"
#include "ModelData_BaseObject.hxx"
#include "ModelData_LazyProviders.hxx"

namespace morva {

//! Shapes as keys: the same shape (its topology and location) whatever its
//! orientation. Hashed here rather than with TopoDS_Shape::HashCode, which
//! lives in Open CASCADE's B-rep library that the data model does not load.
struct ModelData_ShapeHasher
{
    static Standard_Integer HashCode(const TopoDS_Shape& shape, Standard_Integer upperBound)
    {
        const Standard_Integer topology = ::HashCode(shape.TShape().get(), upperBound);
        return ::HashCode(topology ^ shape.Location().HashCode(upperBound), upperBound);
    }
    static Standard_Boolean IsEqual(const TopoDS_Shape& a, const TopoDS_Shape& b) { return a.IsSame(b); }
};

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
    NCollection_DataMap<TopoDS_Shape, ModelData_Appearance, ModelData_ShapeHasher> myAppearances;
};

} // namespace morva
