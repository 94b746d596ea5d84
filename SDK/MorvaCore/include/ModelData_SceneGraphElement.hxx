// An element of the product structure: an assembly, an instance or a part.
// A counted handle like every model object; it carries an appearance.
#pragma once

#include <memory>

#include "Base_Macros.hxx"
#include "ModelData_Appearance.hxx"
#include "ModelData_BaseObject.hxx"

namespace morva {

//! What every element's shared object holds besides its name.
class MORVACORE_EXPORT ModelData_SceneGraphElementImpl : public ModelData_BaseObjectImpl
{
public:
    ~ModelData_SceneGraphElementImpl() override;

    const ModelData_Appearance& Appearance() const noexcept { return myAppearance; }
    void SetAppearance(const ModelData_Appearance& appearance) { myAppearance = appearance; }

private:
    ModelData_Appearance myAppearance;
};

class MORVACORE_EXPORT ModelData_SceneGraphElement : public ModelData_BaseObject
{
public:
    ~ModelData_SceneGraphElement() override;
    //! A null element.
    ModelData_SceneGraphElement() = default;
    explicit ModelData_SceneGraphElement(std::shared_ptr<ModelData_SceneGraphElementImpl> impl);

    //! Does nothing on a null element.
    void SetAppearance(const ModelData_Appearance& appearance);
    //! Null when none was set or the element is null.
    ModelData_Appearance Appearance() const;

    bool IsAssembly() const noexcept;
    bool IsInstance() const noexcept;
    bool IsPart() const noexcept;
};

} // namespace morva
