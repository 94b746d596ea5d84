// A material: colours, factors and texture maps.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_Material final : public DWGSchema_Object
{
public:
    struct Map
    {
        double blendFactor = 1.0;
        uint8_t projection = 1;
        uint8_t tiling = 1;
        uint8_t autoTransform = 1;
        //! 4 x 4 matrix in row order.
        std::array<double, 16> transform{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        //! Set only when the map's source is a file.
        DWGBase_String fileName;
    };

    DWGSchema_Material() = default;
    ~DWGSchema_Material() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! The material's own name (the header's name stays empty).
    DWGBase_String materialName;
    bool ambientOverride = false;
    double ambientFactor = 1.0;
    uint32_t ambientColor = 0;
    bool diffuseOverride = false;
    double diffuseFactor = 1.0;
    uint32_t diffuseColor = 0;
    Map diffuseMap;
    bool specularOverride = false;
    double specularFactor = 1.0;
    uint32_t specularColor = 0;
    Map specularMap;
    Map reflectionMap;
    Map opacityMap;
    Map bumpMap;
    Map refractionMap;
    double glossFactor = 0.0;
    double opacityPercent = 0.0;
    double refractionIndex = 0.0;
    std::optional<double> translucence;
    std::optional<double> selfIllumination;
    std::optional<double> reflectivity;
    std::optional<uint32_t> illuminationModel;
    std::optional<uint32_t> channelFlags;
    std::optional<uint32_t> mode;
};

} // namespace morva::internal
