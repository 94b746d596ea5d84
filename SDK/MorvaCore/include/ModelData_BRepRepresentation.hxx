// The B-rep representation of a part: bodies with appearances on any of
// their sub-shapes. Its content may come from providers that run when the
// content is first asked for (Get, Accept, Appearance, Load).
#pragma once

#include <memory>

#include "Base_Macros.hxx"
#include "Base_ProgressStatus.hxx"
#include "ModelData_Appearance.hxx"
#include "ModelData_BaseObject.hxx"
#include "ModelData_BodyList.hxx"
#include "ModelData_Shape.hxx"

namespace morva {

class ModelData_BRepRepresentationImpl;

class MORVACORE_EXPORT ModelData_BRepRepresentation : public ModelData_BaseObject
{
public:
    ~ModelData_BRepRepresentation() override;
    //! Supplies the content of a representation on demand.
    class MORVACORE_EXPORT Provider
    {
    public:
        virtual ~Provider();
        //! Adds the content to representation.
        virtual void Feed(ModelData_BRepRepresentation& representation, Base_ProgressStatus& status) = 0;
    };

    //! Called for each sub-shape of the representation's bodies.
    class MORVACORE_EXPORT SubshapeVisitor
    {
    public:
        virtual ~SubshapeVisitor();
        virtual void Visit(const ModelData_Shape& shape) = 0;
    };

    //! A new, empty representation.
    ModelData_BRepRepresentation();
    //! The representation of an existing object; null for a null pointer.
    explicit ModelData_BRepRepresentation(std::shared_ptr<ModelData_BRepRepresentationImpl> impl);

    //! Queues a provider; it runs once, when the content is first needed.
    void AddProvider(const std::shared_ptr<Provider>& provider);
    //! Whether providers are still waiting to run.
    bool HasPendingProviders() const;
    //! Runs the waiting providers now with this status.
    void Load(Base_ProgressStatus& status);

    //! Adds a body (a null shape is ignored) and returns it.
    ModelData_Shape Add(const ModelData_Shape& shape);
    //! Sets the appearance of a body or of one of its sub-shapes.
    void SetAppearance(const ModelData_Shape& shape, const ModelData_Appearance& appearance);
    //! The appearance set on exactly that shape; null when none.
    ModelData_Appearance Appearance(const ModelData_Shape& shape) const;

    //! Visits every distinct sub-shape of every body, the bodies themselves
    //! included, body after body.
    void Accept(SubshapeVisitor& visitor) const;
    //! All bodies.
    ModelData_BodyList Get() const;

    ModelData_BRepRepresentationImpl* RepresentationImpl() const noexcept;
};

} // namespace morva
