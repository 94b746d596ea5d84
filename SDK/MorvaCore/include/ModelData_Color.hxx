// An RGBA colour of the SDK: four components from 0 to 1.
#pragma once

#include <array>
#include <cstddef>

#include "Base_Macros.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_Color
{
public:
    //! Opaque black.
    ModelData_Color() = default;
    ModelData_Color(float red, float green, float blue, float alpha = 1.0f)
        : myValues{red, green, blue, alpha}
    {
    }

    //! Index 0 red, 1 green, 2 blue, 3 alpha; other indexes are ignored.
    void SetValue(std::size_t index, float value) noexcept
    {
        if (index < myValues.size()) {
            myValues[index] = value;
        }
    }
    float Value(std::size_t index) const noexcept { return index < myValues.size() ? myValues[index] : 0.0f; }

    float R() const noexcept { return myValues[0]; }
    float G() const noexcept { return myValues[1]; }
    float B() const noexcept { return myValues[2]; }
    float A() const noexcept { return myValues[3]; }

    bool operator==(const ModelData_Color& other) const noexcept { return myValues == other.myValues; }
    bool operator!=(const ModelData_Color& other) const noexcept { return !(*this == other); }

private:
    std::array<float, 4> myValues{0.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace morva
