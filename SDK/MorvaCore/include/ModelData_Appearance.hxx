// How a surface or a drawing element looks: a colour or a material, and line
// properties for curves. A counted handle: copies share one content, and a
// default-constructed appearance is null.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "Base_Macros.hxx"
#include "ModelData_Color.hxx"
#include "ModelData_LineProperties.hxx"
#include "ModelData_Material.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_Appearance
{
public:
    struct Content
    {
        std::optional<ModelData_Color> color;
        std::optional<ModelData_Material> material;
        std::optional<ModelData_LineProperties> lineProperties;

        bool operator==(const Content& other) const
        {
            return color == other.color && material == other.material && lineProperties == other.lineProperties;
        }
    };

    //! A null appearance.
    ModelData_Appearance() = default;
    explicit ModelData_Appearance(const ModelData_Color& color);
    explicit ModelData_Appearance(const ModelData_Material& material);

    bool IsNull() const noexcept { return !myContent; }
    void Nullify() noexcept { myContent.reset(); }

    //! Adds (or replaces) the line properties; a null appearance gets a
    //! content of its own first. An appearance stored in a repository must
    //! not be changed any more.
    void Set(const ModelData_LineProperties& properties);
    void Set(const ModelData_Color& color);
    void Set(const ModelData_Material& material);

    //! The colour, or the diffuse colour of the material; false when the
    //! appearance has neither.
    bool ToColor(ModelData_Color& color) const;
    bool HasColor() const noexcept { return myContent && myContent->color.has_value(); }
    bool HasMaterial() const noexcept { return myContent && myContent->material.has_value(); }
    bool HasLineProperties() const noexcept { return myContent && myContent->lineProperties.has_value(); }
    //! Valid only when the appearance has them.
    const ModelData_LineProperties& LineProperties() const { return *myContent->lineProperties; }
    const ModelData_Material& Material() const { return *myContent->material; }

    //! Whether two handles share one content (not merely equal contents).
    bool IsSame(const ModelData_Appearance& other) const noexcept { return myContent == other.myContent; }
    const Content* Data() const noexcept { return myContent.get(); }

    //! Equal contents; two null appearances are equal.
    bool operator==(const ModelData_Appearance& other) const;
    bool operator!=(const ModelData_Appearance& other) const { return !(*this == other); }

private:
    Content& Change();

    std::shared_ptr<Content> myContent;
};

//! Hash of an appearance's content, consistent with its equality.
struct MORVACORE_EXPORT ModelData_AppearanceHash
{
    std::size_t operator()(const ModelData_Appearance& appearance) const;
};

} // namespace morva
