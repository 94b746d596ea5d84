#include "DWGRM_MaterialDriver.hxx"

#include "DWGRM_Version.hxx"

namespace morva::internal {

using namespace DWGRM_Version;

namespace {

struct ColorEntry
{
    bool override = false;
    double factor = 1.0;
    uint32_t color = 0;
};

ColorEntry ReadColorEntry(DWGRM_BitViewReader& d)
{
    ColorEntry entry;
    entry.override = d.ReadRawChar() == 1; // RC method
    entry.factor = d.ReadBitDouble();      // BD factor
    if (entry.override) {
        entry.color = d.ReadBitLong(); // BL colour value
    }
    return entry;
}

void ReadMap(DWGRM_ObjectStreams& streams, DWGSchema_Material::Map& map)
{
    DWGRM_BitViewReader& d = streams.Data();
    map.blendFactor = d.ReadBitDouble();  // BD blend factor
    map.projection = d.ReadRawChar();     // RC projection
    map.tiling = d.ReadRawChar();         // RC tiling
    map.autoTransform = d.ReadRawChar();  // RC auto transform
    for (double& value : map.transform) { // 16 BD transform
        value = d.ReadBitDouble();
    }
    switch (d.ReadRawChar()) { // RC source
    case 1: map.fileName = streams.Strings().ReadText(); break; // T file name
    case 2:
        if (d.ReadBitShort() == 1) { // BS procedural type
            ReadColorEntry(d);       // first colour
            ReadColorEntry(d);       // second colour
            d.ReadBitDouble();       // BD
            d.ReadBitDouble();       // BD
        }
        break;
    default: break;
    }
}

} // namespace

void DWGRM_MaterialDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_Material& material = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadObjectPrelude(streams, info);

    material.materialName = streams.Strings().ReadText(); // T name
    streams.Strings().ReadText();                         // T description
    const ColorEntry ambient = ReadColorEntry(d);
    material.ambientOverride = ambient.override;
    material.ambientFactor = ambient.factor;
    material.ambientColor = ambient.color;
    const ColorEntry diffuse = ReadColorEntry(d);
    material.diffuseOverride = diffuse.override;
    material.diffuseFactor = diffuse.factor;
    material.diffuseColor = diffuse.color;
    ReadMap(streams, material.diffuseMap);
    const ColorEntry specular = ReadColorEntry(d);
    material.specularOverride = specular.override;
    material.specularFactor = specular.factor;
    material.specularColor = specular.color;
    ReadMap(streams, material.specularMap);
    material.glossFactor = d.ReadBitDouble(); // BD gloss factor
    ReadMap(streams, material.reflectionMap);
    material.opacityPercent = d.ReadBitDouble(); // BD opacity percent
    ReadMap(streams, material.opacityMap);
    ReadMap(streams, material.bumpMap);
    material.refractionIndex = d.ReadBitDouble(); // BD refraction index
    ReadMap(streams, material.refractionMap);
    if (Is(info.version, kR2000)) {
        return;
    }
    material.translucence = d.ReadBitDouble();     // BD translucence
    material.selfIllumination = d.ReadBitDouble(); // BD self-illumination
    material.reflectivity = d.ReadBitDouble();     // BD reflectivity
    material.illuminationModel = d.ReadBitLong();  // BL illumination model
    material.channelFlags = d.ReadBitLong();       // BL channel flags
    material.mode = d.ReadBitLong();               // BL mode
}

} // namespace morva::internal
