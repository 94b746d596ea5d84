// The polygonal representation of a part: polygonal shapes. Its content may
// come from providers that run when the content is first asked for.
#pragma once

#include <memory>
#include <vector>

#include "Base_Macros.hxx"
#include "Base_ProgressStatus.hxx"
#include "ModelData_BaseObject.hxx"
#include "ModelData_PolyShape.hxx"

namespace morva {

class ModelData_PolyRepresentationImpl;

class MORVACORE_EXPORT ModelData_PolyRepresentation : public ModelData_BaseObject
{
public:
    ~ModelData_PolyRepresentation() override;
    class MORVACORE_EXPORT Provider
    {
    public:
        virtual ~Provider();
        virtual void Feed(ModelData_PolyRepresentation& representation, Base_ProgressStatus& status) = 0;
    };

    //! A new, empty representation.
    ModelData_PolyRepresentation();
    //! The representation of an existing object; null for a null pointer.
    explicit ModelData_PolyRepresentation(std::shared_ptr<ModelData_PolyRepresentationImpl> impl);

    void AddProvider(const std::shared_ptr<Provider>& provider);
    bool HasPendingProviders() const;
    void Load(Base_ProgressStatus& status);

    //! Adds a shape; a null shape is ignored.
    void Add(const ModelData_PolyShape& shape);
    //! All shapes, after the waiting providers ran.
    std::vector<ModelData_PolyShape> Get() const;

    ModelData_PolyRepresentationImpl* RepresentationImpl() const noexcept;
};

} // namespace morva
