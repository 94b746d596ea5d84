// Base of the elements of a drawing view (curve sets, contours, point sets,
// texts, hatches, dimensions, leaders): a counted handle with a list of
// attributes and a visitor dispatch.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Base_Macros.hxx"
#include "ModelData_BaseObject.hxx"
#include "ModelData_DrawingElementAttribute.hxx"

namespace morva {

class ModelData_DrawingElementVisitor;

//! The shared object behind an element handle.
class MORVACORE_EXPORT ModelData_DrawingElementImpl : public ModelData_BaseObjectImpl
{
public:
    ~ModelData_DrawingElementImpl() override;

    //! The GetTypeId of the handle class of this kind.
    virtual std::size_t TypeId() const noexcept = 0;
    //! Calls the visit of this kind with a handle to self (which must be
    //! this object).
    virtual void Accept(ModelData_DrawingElementVisitor& visitor,
                        const std::shared_ptr<ModelData_BaseObjectImpl>& self) = 0;

    std::vector<ModelData_DrawingElementAttribute>& Attributes() noexcept { return myAttributes; }

private:
    std::vector<ModelData_DrawingElementAttribute> myAttributes;
};

class MORVACORE_EXPORT ModelData_DrawingElement : public ModelData_BaseObject
{
public:
    //! A null element.
    ModelData_DrawingElement() = default;
    explicit ModelData_DrawingElement(std::shared_ptr<ModelData_DrawingElementImpl> impl);
    ~ModelData_DrawingElement() override;

    //! Appends an attribute; nothing for a null element or a null attribute.
    void AddAttribute(const ModelData_DrawingElementAttribute& attribute);
    std::size_t NumberOfAttributes() const noexcept;
    //! The attributes in the order they were added; empty for a null element.
    const std::vector<ModelData_DrawingElementAttribute>& Attributes() const noexcept;

    //! Calls the visitor's visit of this element's kind; nothing for a null
    //! element.
    void Accept(ModelData_DrawingElementVisitor& visitor) const;

    //! The GetTypeId of the element's kind; 0 for a null element.
    std::size_t TypeId() const noexcept;

protected:
    //! Takes the object of the element when its kind is typeId, else stays null.
    void AssignIfKind(const ModelData_DrawingElement& element, std::size_t typeId);
};

} // namespace morva
