#include "DWGTest_CommonData.hxx"

namespace dwgtest {

namespace Version = morva::internal::DWGRM_Version;

namespace {

void WriteReactorsAndXDictionary(DWGTest_ObjectImage& image, const std::vector<uint64_t>& reactors,
                                 bool hasXDictionary, uint64_t xDictionary)
{
    const int32_t v = image.Version();
    image.Data().WriteBitLong(static_cast<uint32_t>(reactors.size()));
    for (uint64_t r : reactors) {
        image.Handles().WriteHandle(4, r);
    }
    if (Version::Since(v, Version::kR2007)) {
        image.Data().WriteBit(!hasXDictionary);
    }
    if (hasXDictionary || Version::Is(v, Version::kR2000)) {
        image.Handles().WriteHandle(3, xDictionary);
    }
    if (Version::Since(v, Version::kR2013)) {
        image.Data().WriteBit(false);
    }
}

} // namespace

void DWGTest_WriteEntityPrelude(DWGTest_ObjectImage& image, const DWGTest_EntityCommon& c)
{
    const int32_t v = image.Version();
    DWGTest_BitWriter& d = image.Data();
    DWGTest_BitWriter& h = image.Handles();
    d.WriteBitShort(0); // no extended data
    d.WriteBit(false);  // no graphics
    d.WriteBits(c.entityMode, 2);
    if (c.entityMode == 0) {
        h.WriteHandle(4, c.owner);
    }
    WriteReactorsAndXDictionary(image, c.reactors, c.hasXDictionary, c.xDictionary);
    if (Version::Is(v, Version::kR2000)) {
        d.WriteBit(true); // no links
    }
    if (c.trueColor) {
        d.WriteBitShort(static_cast<uint16_t>(0x8000 | c.colorIndex));
        d.WriteBitLong(0xC2000000u | c.rgb);
    } else {
        d.WriteBitShort(c.colorIndex);
    }
    d.WriteBitDouble(1.0); // line-type scale
    h.WriteHandle(5, c.layer);
    d.WriteBits(c.lineTypeFlags, 2);
    if (c.lineTypeFlags == 3) {
        h.WriteHandle(5, c.lineType);
    }
    if (Version::Since(v, Version::kR2007)) {
        d.WriteBits(c.materialFlags, 2);
        if (c.materialFlags == 3) {
            h.WriteHandle(5, c.material);
        }
        d.WriteRawChar(0); // shadow flags
    }
    d.WriteBits(0, 2); // plot style by layer
    if (Version::Since(v, Version::kR2010)) {
        d.WriteBit(false).WriteBit(false).WriteBit(false); // no visual styles
    }
    d.WriteBitShort(c.invisibility);
    d.WriteRawChar(c.lineWeight);
}

void DWGTest_WriteObjectPrelude(DWGTest_ObjectImage& image, uint64_t owner)
{
    image.Data().WriteBitShort(0); // no extended data
    image.Handles().WriteHandle(4, owner);
    WriteReactorsAndXDictionary(image, {}, false, 0);
}

void DWGTest_WriteTableEntryPrelude(DWGTest_ObjectImage& image, const std::string& name, uint64_t owner)
{
    const int32_t v = image.Version();
    image.Data().WriteBitShort(0); // no extended data
    image.Handles().WriteHandle(4, owner);
    WriteReactorsAndXDictionary(image, {}, false, 0);
    image.Strings().WriteText(name);
    if (Version::Is(v, Version::kR2000)) {
        image.Data().WriteBit(false).WriteBitShort(0).WriteBit(false);
    } else {
        image.Data().WriteBitShort(0);
    }
    image.Handles().WriteHandle(5, 0); // external-reference block
}

} // namespace dwgtest
