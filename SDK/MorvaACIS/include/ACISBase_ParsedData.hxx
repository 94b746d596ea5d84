// What the ACIS reader keeps of one body stream (SAT text or SAB binary): its
// header and its records, each named by its entity type, over a copy of the
// bytes it was given. The values of the records are decoded when the bodies
// are built (ACIS_Reader_Private::Transfer).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <Base_HandledObject.hxx>

#include "ACISBase_Macros.hxx"

namespace morva {

class MORVAACIS_EXPORT ACISBase_ParsedData : public Base_HandledObject
{
public:
    enum class Format { SAT, SAB };

    //! One record of the stream: its entity type as the stream spells it
    //! ("body", "face", "plane-surface", "persubent-acadSolidHistory-attrib")
    //! and where it lies in the bytes.
    struct Record
    {
        std::string type;
        std::size_t offset = 0;
        std::size_t size = 0;
        //! Records of the history section (between its begin and end markers)
        //! are not entities of the body.
        bool history = false;
    };

    ACISBase_ParsedData() = default;
    ~ACISBase_ParsedData() override;

    Format format = Format::SAT;
    //! The header: the format version (e.g. 700, 21800), the record and entity
    //! counts and the flags as stored, the product, its ACIS version and the
    //! date (empty before version 400), and the length unit in millimetres.
    int32_t version = 0;
    int32_t storedRecordCount = 0;
    int32_t storedEntityCount = 0;
    int32_t flags = 0;
    std::string productId;
    std::string acisVersion;
    std::string date;
    double unitsInMillimetres = 1.0;
    //! The tolerances the data was made with: the distance below which two
    //! points are one, and the normal tolerance (from version 400).
    double absoluteTolerance = 1e-6;
    double normalTolerance = 1e-10;
    //! "End-of-ACIS-data" or "End-of-ASM-data", as the stream ended; empty for
    //! data that ends after the record count of its header (as inline bodies
    //! of R2000 drawings do).
    std::string terminator;

    //! The bytes as given (the stream's whole content).
    std::vector<uint8_t> bytes;
    std::vector<Record> records;

    std::size_t ByteCount() const noexcept { return bytes.size(); }
    //! Entity records (history records left out) by type, in type order.
    std::map<std::string, std::size_t> CountsByType() const;
    //! Entity records of exactly this type.
    std::size_t Count(const std::string& type) const;
    //! Entity records whose type ends in "-" + kind: CountKind("surface")
    //! counts plane-surface, cone-surface, spline-surface, ...
    std::size_t CountKind(const std::string& kind) const;
};

} // namespace morva
