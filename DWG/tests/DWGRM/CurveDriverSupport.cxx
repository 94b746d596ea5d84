#include "CurveDriverSupport.hxx"

#include <stdexcept>

#include "DWGRM_DriverRegistry.hxx"
#include "DWGRM_R15CleanerEntityContainers.hxx"

namespace dwgtest {
inline namespace curves {

using namespace morva::internal;
using namespace morva::internal::DWGRM_Version;

void WriteEntityPrelude(DWGTest_ObjectImage& image, uint64_t layerHandle)
{
    const int32_t version = image.Version();
    DWGTest_BitWriter& d = image.Data();
    DWGTest_BitWriter& h = image.Handles();
    d.WriteBitShort(0);  // BS extended data size: none
    d.WriteBit(false);   // B has graphics
    d.WriteBits(2, 2);   // BB entity mode: model space
    d.WriteBitLong(0);   // BL reactor count
    if (Since(version, kR2007)) {
        d.WriteBit(true); // B no extended dictionary
        if (Since(version, kR2013)) {
            d.WriteBit(false); // B has data-storage data
        }
    } else {
        h.WriteHandle(3, 0); // H extended dictionary
    }
    if (Is(version, kR2000)) {
        d.WriteBit(true); // B no links
    }
    d.WriteBitShort(256); // BS colour: by layer
    d.WriteBitDouble(1.0); // BD line-type scale
    h.WriteHandle(5, layerHandle); // H layer
    d.WriteBits(0, 2);             // BB line-type flags: by layer
    if (Since(version, kR2007)) {
        d.WriteBits(0, 2);  // BB material flags: by layer
        d.WriteRawChar(0);  // RC shadow flags
    }
    d.WriteBits(0, 2); // BB plot-style flags
    if (Since(version, kR2010)) {
        d.WriteBit(false).WriteBit(false).WriteBit(false); // B visual styles
    }
    d.WriteBitShort(0);  // BS invisibility
    d.WriteRawChar(29);  // RC line weight: by layer
}

void WriteObjectPrelude(DWGTest_ObjectImage& image, uint64_t ownerHandle)
{
    const int32_t version = image.Version();
    DWGTest_BitWriter& d = image.Data();
    DWGTest_BitWriter& h = image.Handles();
    d.WriteBitShort(0);              // BS extended data size: none
    h.WriteHandle(4, ownerHandle);   // H owner
    d.WriteBitLong(0);               // BL reactor count
    if (Since(version, kR2007)) {
        d.WriteBit(true); // B no extended dictionary
    } else {
        h.WriteHandle(3, 0); // H extended dictionary
    }
    if (Since(version, kR2013)) {
        d.WriteBit(false); // B has data-storage data
    }
}

bool DriverRun::Exact() const
{
    return outcome.recorded && !outcome.overrun && outcome.dataStop == outcome.dataEnd
           && outcome.handleEnd - outcome.handleStop < 8;
}

DriverRun ReadWith(const DWGRM_BaseDriver& driver, const DWGTest_ObjectImage& image, const DWGRM_HandleMap& objects)
{
    const DWGTest_ObjectImage::Image built = image.Build();
    const uint8_t* begin = built.bytes.data();
    const DWGTest_ObjectImage::Prefix prefix =
        DWGTest_ObjectImage::ReadPrefix(begin, begin + built.bytes.size(), 0, image.Version());
    if (!prefix.complete) {
        throw std::runtime_error("the object image's prefix does not read back");
    }
    DriverRun run;
    driver.Create(run.object);
    run.object->handle = prefix.handle;
    DWGBase_Vector<DWGRM_OwnedRange> ranges;
    const DWGRM_ObjectReadInfo info{prefix.handle,   objects,      prefix.handleStreamBits,
                                    image.Version(), &run.outcome, &ranges};
    driver.Read(prefix.view, *run.object, info);
    // An R2000 range gets its entities as at the end of the object loop.
    DWGRM_R15CleanerEntityContainers::FillRanges(objects, {}, ranges);
    return run;
}

DriverRun ReadFixedType(const DWGTest_ObjectImage& image, uint16_t type, const DWGRM_HandleMap& objects)
{
    const DWGRM_BaseDriver* driver = DWGRM_DriverRegistry::Instance().Find(type);
    if (!driver) {
        throw std::runtime_error("no driver for type " + std::to_string(type));
    }
    return ReadWith(*driver, image, objects);
}

DriverRun ReadCustomClass(const DWGTest_ObjectImage& image, const std::string& className,
                          const DWGRM_HandleMap& objects)
{
    const DWGRM_BaseDriver* driver = DWGRM_CustomClassDriverRegistry::Instance().Find(className);
    if (!driver) {
        throw std::runtime_error("no driver for class " + className);
    }
    return ReadWith(*driver, image, objects);
}

} // namespace curves
} // namespace dwgtest
