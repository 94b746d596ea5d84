// Test-only builder of whole drawings, made at test time: the header
// variables (with the model- and paper-space block records), the classes,
// the objects and the object map, in the container of the drawing's
// version: the section locators of R2000, the R2007 layout, or the paged
// layout of R2010 and later.
//
// A drawing is a list of object images, of any type and naming any handles
// (their own included). The object map lists each object once, in order,
// unless the test gives its entries (repeated, out of order, pointing
// anywhere); every size that the file states can be stated otherwise.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DWGRM_Version.hxx"
#include "DWGTest_BitWriter.hxx"
#include "DWGTest_ObjectImage.hxx"

namespace dwgtest {

//! One record of the classes section.
struct DWGTest_ClassDef
{
    uint16_t number = 500;        //!< the type number of the class's objects
    std::string className;        //!< e.g. "AcDbLayout"
    std::string dxfName;          //!< e.g. "LAYOUT"
    uint16_t itemClassId = 0x1F3; //!< 0x1F2 entities, 0x1F3 objects
    std::string applicationName = "ObjectDBX Classes";
};

class DWGTest_Drawing
{
public:
    using Bytes = std::vector<uint8_t>;

    explicit DWGTest_Drawing(int32_t version = morva::internal::DWGRM_Version::kR2000);

    int32_t Version() const { return myVersion; }

    // Header variables --------------------------------------------------------
    uint64_t modelSpace = 0;   //!< the *MODEL_SPACE block record
    uint64_t paperSpace = 0;   //!< the *PAPER_SPACE block record
    uint64_t namedObjects = 0; //!< the named-objects dictionary
    uint16_t insertionUnits = 0;
    uint16_t measurement = 0;  //!< the template section's value (1 metric)
    //! The byte at offset 11; by default what AutoCAD writes for the version.
    int32_t maintenance;

    std::vector<DWGTest_ClassDef> classes;

    // Objects -------------------------------------------------------------------
    //! Appends an object to the objects section; returns its index.
    std::size_t Add(const DWGTest_ObjectImage& image);
    //! The same for a built image, listed in the map under handle.
    std::size_t Add(const DWGTest_ObjectImage::Image& image, uint64_t handle);
    std::size_t ObjectCount() const { return myObjects.size(); }

    //! One entry of the object map: where an object starts.
    struct MapEntry
    {
        uint64_t handle = 0;        //!< the handle the map pairs with the offset
        std::size_t object = 0;     //!< index of the object
        int64_t offsetAdjust = 0;   //!< added to the object's offset
    };
    //! The object map; by default one entry per object, in order.
    std::optional<std::vector<MapEntry>> map;
    //! One entry per object in order, for a test to change.
    std::vector<MapEntry> DefaultMap() const;

    // Stated sizes, when set ------------------------------------------------------
    std::optional<uint64_t> headerDataSize;    //!< the header variables' size at offset 16
    std::optional<uint64_t> classesDataSize;   //!< the classes' size at offset 16
    std::map<std::string, uint64_t> sectionSizes; //!< the container's size of a section, by name
    std::optional<uint64_t> pageMapSize;       //!< what the page map states it decodes to
    std::optional<uint64_t> sectionMapSize;    //!< what the section map states it decodes to
    //! Bytes after the compressed stream of each system page (paged layout).
    std::size_t systemPagePadding = 0;
    //! Section bytes per data page (R2007 and later).
    std::size_t pageSize = 0x7400;

    //! The file.
    Bytes Build() const;

    // The parts of a drawing, for tests of one of them -------------------------
    //! The header-variables section.
    Bytes HeaderSection() const;
    //! The classes section.
    Bytes ClassesSection() const;
    //! The objects section (R2007 and later; R2000 files hold the objects in
    //! the file itself) and where each object starts in it.
    Bytes ObjectsSection(std::vector<std::size_t>& starts) const;
    //! The object map over the objects' offsets.
    Bytes ObjectMapSection(const std::vector<std::size_t>& starts) const;

private:
    int32_t myVersion;
    std::vector<std::pair<uint64_t, DWGTest_ObjectImage::Image>> myObjects;
};

//! A header-variables or classes section around its bit data: the start
//! sentinel, the stored size (4 or 8 bytes at offset 16), the data, a CRC and
//! the end sentinel.
std::vector<uint8_t> DWGTest_SizedSection(const std::vector<uint8_t>& data, std::size_t sizeWidth,
                                          uint64_t storedSize);
//! The bit data of an R2007+ header or classes section: the RL bit size, the
//! data, the strings with their size and flag, then the handles.
DWGTest_BitWriter DWGTest_SectionStreams(int32_t version, const DWGTest_BitWriter& data,
                                         const DWGTest_BitWriter& strings, const DWGTest_BitWriter* handles = nullptr);
//! One class record, texts into strings (which may be data).
void DWGTest_WriteClassRecord(DWGTest_BitWriter& data, DWGTest_BitWriter& strings, const DWGTest_ClassDef& record);
//! One object-map block of {handle delta, offset delta} pairs: its
//! big-endian size (sizeAdjust added), the pairs and a CRC.
void DWGTest_AppendObjectMapBlock(std::vector<uint8_t>& map, const std::vector<std::pair<int64_t, int32_t>>& pairs,
                                  int32_t version, int sizeAdjust = 0);
//! The block of size 2 that ends an object map.
void DWGTest_AppendObjectMapEnd(std::vector<uint8_t>& map);

} // namespace dwgtest
