// What the driver tests of layouts, viewports, complex entities and OLE
// frames share: the drawing whose objects the handles name, the common data
// written in front of an object's own fields, and a read of a built image
// through a driver that reports where its streams stopped.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "DWGRM_BaseDriver.hxx"
#include "DWGRM_HandleMap.hxx"
#include "DWGRM_ObjectReadInfo.hxx"
#include "DWGRM_Version.hxx"
#include "DWGTest_ObjectImage.hxx"

namespace dwgtest {
// The helpers of each family of driver tests have names of their own, so
// that no two test files define one function differently.
inline namespace layouts {

inline const std::vector<int32_t>& LayoutsTestVersions()
{
    using namespace morva::internal::DWGRM_Version;
    static const std::vector<int32_t> theVersions = {kR2000, kR2007, kR2010, kR2013, kR2018};
    return theVersions;
}

//! The objects that the handles of a test object name.
class LayoutsTestDrawing
{
public:
    template <typename T>
    T& Add(uint64_t handle)
    {
        morva::Base_Handle<T> object = morva::Base_MakeHandled<T>();
        object->handle = handle;
        T& ref = *object;
        map.emplace(handle, morva::Base_Handle<morva::internal::DWGSchema_BaseEntity>(object));
        return ref;
    }

    morva::internal::DWGRM_HandleMap map;
};

//! The reactors and extended dictionary as an object without either stores
//! them.
inline void WriteNoReactors(DWGTest_ObjectImage& image)
{
    using namespace morva::internal::DWGRM_Version;
    image.Data().WriteBitLong(0); // reactor count
    if (Since(image.Version(), kR2007)) {
        image.Data().WriteBit(true); // no extended dictionary
    } else {
        image.Handles().WriteHandle(3, 0); // extended dictionary
    }
    if (Since(image.Version(), kR2013)) {
        image.Data().WriteBit(false); // no data-storage data
    }
}

//! Extended data, owner, reactors and extended dictionary of a non-entity.
inline void WriteObjectPrelude(DWGTest_ObjectImage& image, uint64_t owner)
{
    image.Data().WriteBitShort(0); // no extended data
    image.Handles().WriteHandle(4, owner);
    WriteNoReactors(image);
}

//! Extended data, graphics and the common data of a paper-space entity on
//! the given layer, by layer in everything.
inline void WriteEntityPrelude(DWGTest_ObjectImage& image, uint64_t layer)
{
    using namespace morva::internal::DWGRM_Version;
    DWGTest_BitWriter& d = image.Data();
    const int32_t v = image.Version();
    d.WriteBitShort(0); // no extended data
    d.WriteBit(false);  // no graphics
    d.WriteBits(1, 2);  // entity mode: paper space
    WriteNoReactors(image);
    if (Is(v, kR2000)) {
        d.WriteBit(true); // no links
    }
    d.WriteBitShort(256);   // colour by layer
    d.WriteBitDouble(1.0);  // line-type scale
    image.Handles().WriteHandle(5, layer);
    d.WriteBits(0, 2); // line type by layer
    if (Since(v, kR2007)) {
        d.WriteBits(0, 2);  // material by layer
        d.WriteRawChar(0);  // shadow flags
    }
    d.WriteBits(0, 2); // plot style by layer
    if (Since(v, kR2010)) {
        d.WriteBit(false).WriteBit(false).WriteBit(false); // no visual styles
    }
    d.WriteBitShort(0);  // visible
    d.WriteRawChar(29);  // line weight by layer
}

//! Reads a built image through a driver as the object loop does; returns
//! where the streams stopped, or nothing when the object's prefix (size,
//! type, handle) does not fit its bytes, as the object loop skips it then.
inline std::optional<morva::internal::DWGRM_ReadOutcome> TryReadImage(
    const morva::internal::DWGRM_BaseDriver& driver, const DWGTest_ObjectImage::Image& built, int32_t version,
    morva::internal::DWGSchema_Object& object, const morva::internal::DWGRM_HandleMap& map)
{
    const uint8_t* begin = built.bytes.data();
    const DWGTest_ObjectImage::Prefix prefix =
        DWGTest_ObjectImage::ReadPrefix(begin, begin + built.bytes.size(), 0, version);
    if (!prefix.complete) {
        return std::nullopt;
    }
    morva::internal::DWGRM_ReadOutcome outcome;
    const morva::internal::DWGRM_ObjectReadInfo info{prefix.handle, map, prefix.handleStreamBits, version, &outcome};
    object.handle = prefix.handle;
    driver.Read(prefix.view, object, info);
    return outcome;
}

//! The same for an image that must read back whole.
inline morva::internal::DWGRM_ReadOutcome ReadImage(const morva::internal::DWGRM_BaseDriver& driver,
                                                   const DWGTest_ObjectImage::Image& built, int32_t version,
                                                   morva::internal::DWGSchema_Object& object,
                                                   const morva::internal::DWGRM_HandleMap& map)
{
    const auto outcome = TryReadImage(driver, built, version, object, map);
    if (!outcome) {
        ADD_FAILURE() << "the object image does not read back";
        return {};
    }
    return *outcome;
}

//! Every stream stopped at its end: the data stream on its last bit, the
//! handle stream within its padding.
inline ::testing::AssertionResult StoppedExactly(const morva::internal::DWGRM_ReadOutcome& o)
{
    if (!o.recorded) {
        return ::testing::AssertionFailure() << "the streams reported nothing";
    }
    if (o.overrun) {
        return ::testing::AssertionFailure() << "a stream ran past its end";
    }
    if (o.dataStop != o.dataEnd) {
        return ::testing::AssertionFailure() << "data stopped at bit " << o.dataStop << " of " << o.dataEnd;
    }
    if (o.handleEnd - o.handleStop >= 8) {
        return ::testing::AssertionFailure() << "handles stopped at bit " << o.handleStop << " of " << o.handleEnd;
    }
    return ::testing::AssertionSuccess();
}

} // namespace layouts
} // namespace dwgtest
