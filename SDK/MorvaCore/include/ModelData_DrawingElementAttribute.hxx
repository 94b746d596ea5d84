// An attribute attached to a drawing element (display order, tolerances). A
// counted handle; the concrete kinds derive from it.
#pragma once

#include <cstddef>
#include <memory>

#include "Base_Macros.hxx"
#include "ModelData_BaseObject.hxx"

namespace morva {

//! The shared object behind an attribute handle.
class MORVACORE_EXPORT ModelData_DrawingElementAttributeImpl : public ModelData_BaseObjectImpl
{
public:
    ~ModelData_DrawingElementAttributeImpl() override;

    //! The GetTypeId of the handle class of this kind.
    virtual std::size_t TypeId() const noexcept = 0;
};

class MORVACORE_EXPORT ModelData_DrawingElementAttribute : public ModelData_BaseObject
{
public:
    //! A null attribute.
    ModelData_DrawingElementAttribute() = default;
    explicit ModelData_DrawingElementAttribute(std::shared_ptr<ModelData_DrawingElementAttributeImpl> impl);
    ~ModelData_DrawingElementAttribute() override;

    //! The GetTypeId of the attribute's kind; 0 for a null attribute.
    std::size_t TypeId() const noexcept;
};

} // namespace morva
