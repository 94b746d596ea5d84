// Entity images for the dimension and hatch driver tests: the common entity
// data every such object starts with, and a read that reports where the
// driver's streams stopped.
#pragma once

#include <cstdint>

#include <Base_HandledObject.hxx>

#include "DWGRM_BaseDriver.hxx"
#include "DWGRM_HandleMap.hxx"
#include "DWGRM_ObjectReadInfo.hxx"
#include "DWGRM_Version.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGTest_BitWriter.hxx"
#include "DWGTest_ObjectImage.hxx"

namespace dwgtest {
// The helpers of each family of driver tests have names of their own, so
// that no two test files define one function differently.
inline namespace dims {

constexpr int32_t kAllVersions[] = {morva::internal::DWGRM_Version::kR2000, morva::internal::DWGRM_Version::kR2007,
                                    morva::internal::DWGRM_Version::kR2010, morva::internal::DWGRM_Version::kR2013,
                                    morva::internal::DWGRM_Version::kR2018};

//! The objects an entity image refers to: a layer and a block header.
struct EntityDrawing
{
    static constexpr uint64_t kLayer = 0x10;
    static constexpr uint64_t kBlock = 0x20;

    EntityDrawing()
    {
        auto layer = morva::Base_MakeHandled<morva::internal::DWGSchema_Layer>();
        layer->handle = kLayer;
        objects.emplace(kLayer, morva::Base_Handle<morva::internal::DWGSchema_BaseEntity>(std::move(layer)));
        auto block = morva::Base_MakeHandled<morva::internal::DWGSchema_BlockHeader>();
        block->handle = kBlock;
        objects.emplace(kBlock, morva::Base_Handle<morva::internal::DWGSchema_BaseEntity>(std::move(block)));
    }
    const morva::internal::DWGSchema_BaseEntity* Find(uint64_t handle) const
    {
        return morva::internal::DWGRM_FindObject(objects, handle);
    }

    morva::internal::DWGRM_HandleMap objects;
};

//! What precedes an entity's own fields: no extended data, no graphics, the
//! common entity data of an entity in model space on the drawing's layer
//! (colour and line type by layer, no reactors, no extended dictionary).
inline void WriteEntityPrelude(DWGTest_ObjectImage& image)
{
    namespace V = morva::internal::DWGRM_Version;
    const int32_t v = image.Version();
    DWGTest_BitWriter& d = image.Data();
    DWGTest_BitWriter& h = image.Handles();
    d.WriteBitShort(0);    // BS extended data size: none
    d.WriteBit(false);     // B has graphics
    d.WriteBits(2, 2);     // BB entity mode: model space
    d.WriteBitLong(0);     // BL reactor count
    if (V::Since(v, V::kR2007)) {
        d.WriteBit(true); // B no extended dictionary
        if (V::Since(v, V::kR2013)) {
            d.WriteBit(false); // B has data-storage data
        }
    } else {
        h.WriteHandle(3, 0); // H extended dictionary
    }
    if (V::Is(v, V::kR2000)) {
        d.WriteBit(true); // B no links
    }
    d.WriteBitShort(256);    // BS colour: by layer
    d.WriteBitDouble(1.0);   // BD line-type scale
    h.WriteHandle(5, EntityDrawing::kLayer); // H layer
    d.WriteBits(0, 2);       // BB line-type flags: by layer
    if (V::Since(v, V::kR2007)) {
        d.WriteBits(0, 2);   // BB material flags: by layer
        d.WriteRawChar(0);   // RC shadow flags
    }
    d.WriteBits(0, 2); // BB plot-style flags
    if (V::Since(v, V::kR2010)) {
        d.WriteBit(false).WriteBit(false).WriteBit(false); // B visual styles
    }
    d.WriteBitShort(0); // BS invisibility
    d.WriteRawChar(29); // RC line weight: by layer
}

//! Where a driver's read of an image stopped.
struct ReadStop
{
    bool overrun = false;
    uint64_t dataLeft = 0;    //!< bits of the data part not read
    uint64_t handlesLeft = 0; //!< bits of the handle stream not read
    //! Stopped at the end of both streams (within the byte padding).
    bool Exact() const { return !overrun && dataLeft < 8 && handlesLeft < 8; }
};

//! Reads an image with a driver into object, as the object loop does.
inline ReadStop ReadImage(const morva::internal::DWGRM_BaseDriver& driver, const DWGTest_ObjectImage& image,
                          morva::internal::DWGSchema_Object& object, const EntityDrawing& drawing,
                          uint64_t handle = 0x40)
{
    const DWGTest_ObjectImage::Image built = image.Build();
    const DWGTest_ObjectImage::Prefix prefix =
        DWGTest_ObjectImage::ReadPrefix(built.bytes.data(), built.bytes.data() + built.bytes.size(), 0,
                                        image.Version());
    morva::internal::DWGRM_ReadOutcome outcome;
    const morva::internal::DWGRM_ObjectReadInfo info{handle, drawing.objects, prefix.handleStreamBits,
                                                     image.Version(), &outcome};
    object.handle = handle;
    driver.Read(prefix.view, object, info);
    ReadStop stop;
    stop.overrun = outcome.overrun;
    stop.dataLeft = outcome.dataEnd - outcome.dataStop;
    stop.handlesLeft = outcome.handleEnd - outcome.handleStop;
    return stop;
}

//! The first bits of a writer, as a writer of their own.
inline DWGTest_BitWriter FirstBits(const DWGTest_BitWriter& w, uint64_t bits)
{
    DWGTest_BitWriter out(w.Version());
    morva::internal::DWGRM_BitViewReader in = w.Reader();
    for (uint64_t i = 0; i < bits && i < w.BitCount(); ++i) {
        out.WriteBit(in.ReadBit());
    }
    return out;
}

} // namespace dims
} // namespace dwgtest
