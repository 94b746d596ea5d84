// Test images of text, MText and leader entities: the common parts every
// entity image starts with, and a run of a driver over an image.
#pragma once

#include <cstdint>
#include <optional>

#include "DWGRM_BaseDriver.hxx"
#include "DWGRM_HandleMap.hxx"
#include "DWGRM_ObjectReadInfo.hxx"
#include "DWGRM_Version.hxx"
#include "DWGTest_ObjectImage.hxx"

namespace dwgtest::texts {

namespace Version = morva::internal::DWGRM_Version;

constexpr int32_t kAllVersions[] = {Version::kR2000, Version::kR2007, Version::kR2010, Version::kR2013,
                                    Version::kR2018};
constexpr uint64_t kObjectHandle = 0x2A;
constexpr uint64_t kLayerHandle = 0x10;
constexpr uint64_t kStyleHandle = 0x11;

//! An entity's common data: in model space (no owner handle) or owned by
//! ownerHandle, colour by layer, on layer kLayerHandle, everything else by
//! layer and visible.
inline void WriteCommonEntityData(DWGTest_BitWriter& d, DWGTest_BitWriter& h, int32_t version,
                                  uint64_t ownerHandle = 0)
{
    d.WriteBits(ownerHandle ? 0 : 2, 2); // BB entity mode
    if (ownerHandle) {
        h.WriteHandle(4, ownerHandle); // H owner
    }
    d.WriteBitLong(0); // BL reactor count
    if (Version::Since(version, Version::kR2007)) {
        d.WriteBit(true); // B no extended dictionary
        if (Version::Since(version, Version::kR2013)) {
            d.WriteBit(false); // B has data-storage data
        }
    } else {
        h.WriteHandle(3, 0); // H extended dictionary
        d.WriteBit(true);    // B no links
    }
    d.WriteBitShort(256);            // BS colour: by layer
    d.WriteBitDouble(1.0);           // BD line-type scale
    h.WriteHandle(5, kLayerHandle);  // H layer
    d.WriteBits(0, 2);               // BB line-type flags: by layer
    if (Version::Since(version, Version::kR2007)) {
        d.WriteBits(0, 2);    // BB material flags
        d.WriteRawChar(0);    // RC shadow flags
    }
    d.WriteBits(0, 2); // BB plot-style flags
    if (Version::Since(version, Version::kR2010)) {
        d.WriteBit(false).WriteBit(false).WriteBit(false); // B visual styles
    }
    d.WriteBitShort(0);  // BS invisibility
    d.WriteRawChar(29);  // RC line weight: by layer
}

//! What an entity image starts with: no extended data, no graphics, the
//! common entity data.
inline void WriteEntityPrelude(DWGTest_ObjectImage& image)
{
    image.Data().WriteBitShort(0); // BS extended data size
    image.Data().WriteBit(false);  // B has graphics
    WriteCommonEntityData(image.Data(), image.Handles(), image.Version());
}

//! One driver read of an image, with where its streams stopped.
struct DriverRun
{
    DWGTest_ObjectImage::Image image;
    morva::internal::DWGRM_ReadOutcome outcome;
    morva::Base_Handle<morva::internal::DWGSchema_Object> object;

    //! Every bit of the data stream read, the handle stream read to its
    //! padding, and nothing read past either end.
    bool Exact() const
    {
        return outcome.recorded && !outcome.overrun && outcome.dataStop == outcome.dataEnd
               && outcome.handleEnd - outcome.handleStop < 8;
    }
};

//! Reads the image with the driver. With cutBits the object's view ends that
//! many bits after the object's handle, as in a truncated object.
inline DriverRun ReadImage(const morva::internal::DWGRM_BaseDriver& driver, const DWGTest_ObjectImage& source,
                     std::optional<uint64_t> cutBits = std::nullopt)
{
    using namespace morva::internal;
    static const DWGRM_HandleMap theNoObjects;
    DriverRun run;
    run.image = source.Build();
    const uint8_t* begin = run.image.bytes.data();
    DWGTest_ObjectImage::Prefix prefix =
        DWGTest_ObjectImage::ReadPrefix(begin, begin + run.image.bytes.size(), 0, source.Version());
    if (cutBits) {
        prefix.view.SetLimit(prefix.view.Position() + *cutBits);
    }
    driver.Create(run.object);
    run.object->handle = prefix.handle;
    const DWGRM_ObjectReadInfo info{prefix.handle, theNoObjects, prefix.handleStreamBits, source.Version(),
                                    &run.outcome};
    driver.Read(prefix.view, *run.object, info);
    return run;
}

//! The number of bits after the object's handle: the longest cut that ReadImage
//! can make.
inline uint64_t BodyBitsAfterHandle(const DWGTest_ObjectImage& source)
{
    const DWGTest_ObjectImage::Image image = source.Build();
    const uint8_t* begin = image.bytes.data();
    const DWGTest_ObjectImage::Prefix prefix =
        DWGTest_ObjectImage::ReadPrefix(begin, begin + image.bytes.size(), 0, source.Version());
    return prefix.view.BitsRemaining();
}

} // namespace dwgtest::texts
