// A surface material of the SDK: the colours of the lighting model and the
// shininess.
#pragma once

#include "Base_Macros.hxx"
#include "ModelData_Color.hxx"

namespace morva {

// Keeps the four colours and the shininess of a surface as a plain value, with no link to the
// elements that use it. The setters store what they are given unchecked, so keeping the shininess
// in range is up to the caller.
class MORVACORE_EXPORT ModelData_Material
{
public:
    ModelData_Material() = default;

    // The colour getters return references into this object, so they show later changes and must
    // not outlive it.
    const ModelData_Color& AmbientColor() const noexcept { return myAmbient; }
    void SetAmbientColor(const ModelData_Color& color) noexcept { myAmbient = color; }
    const ModelData_Color& DiffuseColor() const noexcept { return myDiffuse; }
    void SetDiffuseColor(const ModelData_Color& color) noexcept { myDiffuse = color; }
    const ModelData_Color& SpecularColor() const noexcept { return mySpecular; }
    void SetSpecularColor(const ModelData_Color& color) noexcept { mySpecular = color; }
    const ModelData_Color& EmissiveColor() const noexcept { return myEmissive; }
    void SetEmissiveColor(const ModelData_Color& color) noexcept { myEmissive = color; }
    //! 0 to 128.
    float Shininess() const noexcept { return myShininess; }
    void SetShininess(float shininess) noexcept { myShininess = shininess; }

    // Shininess is compared exactly, so 0.1f and 0.2f make two materials differ even when all four
    // colours match.
    bool operator==(const ModelData_Material& other) const noexcept
    {
        return myAmbient == other.myAmbient && myDiffuse == other.myDiffuse && mySpecular == other.mySpecular
            && myEmissive == other.myEmissive && myShininess == other.myShininess;
    }
    bool operator!=(const ModelData_Material& other) const noexcept { return !(*this == other); }

private:
    // The defaults equal OpenGL's initial material: dim ambient, light grey diffuse, no highlight
    // or glow.
    ModelData_Color myAmbient{0.2f, 0.2f, 0.2f, 1.0f};
    ModelData_Color myDiffuse{0.8f, 0.8f, 0.8f, 1.0f};
    ModelData_Color mySpecular{0.0f, 0.0f, 0.0f, 1.0f};
    ModelData_Color myEmissive{0.0f, 0.0f, 0.0f, 1.0f};
    float myShininess = 0.0f;
};

} // namespace morva
