// The shared object of a polygonal representation.
#pragma once

#include <memory>
#include <vector>

#include "Base_Macros.hxx"
#include "ModelData_BaseObject.hxx"
#include "ModelData_LazyProviders.hxx"
#include "ModelData_PolyRepresentation.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_PolyRepresentationImpl : public ModelData_BaseObjectImpl
{
public:
    //! The provider base that readers derive from: Feed runs Build.
    class MORVACORE_EXPORT Provider : public ModelData_PolyRepresentation::Provider
    {
    public:
        ~Provider() override;
        void Feed(ModelData_PolyRepresentation& representation, Base_ProgressStatus& status) override;
        virtual void Build(ModelData_PolyRepresentation& representation, Base_ProgressStatus& status) = 0;
    };

    ModelData_PolyRepresentationImpl();
    ~ModelData_PolyRepresentationImpl() override;

private:
    friend class ModelData_PolyRepresentation;

    ModelData_LazyProviders<ModelData_PolyRepresentation> myProviders;
    std::vector<ModelData_PolyShape> myShapes;
};

} // namespace morva
