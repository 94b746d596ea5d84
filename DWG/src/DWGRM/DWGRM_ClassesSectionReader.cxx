#include "DWGRM_ClassesSectionReader.hxx"

#include <Base_ProgressStatus.hxx>

#include "DWGRM_HeaderSectionReader.hxx"
#include "DWGRM_Version.hxx"

namespace morva::internal {

DWGRM_BitViewReader DWGRM_ClassesSectionReader::DataView(DWGRD_ByteSpan bytes, int32_t version, int32_t maintenance)
{
    // The size at offset 16 bounds the data only in R2000 files; later ones
    // carry the bit size of their data at its start.
    const uint64_t stored = DWGRM_HeaderSectionReader::StoredDataSize(bytes, version, maintenance, "classes");
    const std::size_t offset = DWGRM_HeaderSectionReader::DataOffset(version, maintenance);
    const uint64_t size = DWGRM_Version::Before(version, DWGRM_Version::kR2007) ? stored : bytes.Size() - offset;
    return DWGRM_BitViewReader(bytes.begin + offset, bytes.end, 0, size * 8, version);
}

DWGBase_Vector<DWGRM_ClassRecord> DWGRM_ClassesSectionReader::Read(DWGRD_Section& section, int32_t version,
                                                                 int32_t maintenance)
{
    Base_ProgressStatus freshStatus;
    const DWGRD_ByteSpan bytes = section.data.Bytes(freshStatus);
    const DWGRM_BitViewReader view = DataView(bytes, version, maintenance);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::SplitClassesStreams(view, version);
    return ReadClasses(streams, version);
}

DWGBase_Vector<DWGRM_ClassRecord> DWGRM_ClassesSectionReader::ReadClasses(DWGRM_ObjectStreams& streams,
                                                                        int32_t version)
{
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& s = streams.Strings();
    const bool since2007 = DWGRM_Version::Since(version, DWGRM_Version::kR2007);

    DWGBase_Vector<DWGRM_ClassRecord> classes;
    if (since2007) {
        d.ReadBitLong(); // BL: maximum class number
        d.ReadBit();     // B: unnamed
    }
    while (d.BitsRemaining() >= 8 && !d.Overrun()) {
        DWGRM_ClassRecord record;
        record.classNumber = d.ReadBitShort();     // BS: class number
        d.ReadBitShort();                          // BS 90: proxy flags
        record.applicationName = s.ReadText();     // T 3: application name
        record.className = s.ReadText();           // T 2: C++ class name
        record.dxfName = s.ReadText();             // T 1: DXF name
        d.ReadBit();                               // B 280: was a zombie
        const uint16_t id = d.ReadBitShort();      // BS 281: item class id
        record.itemClassId = id == DWGRM_ClassRecord::kEntityClass || id == DWGRM_ClassRecord::kObjectClass ? id : 0;
        if (since2007) {
            for (int i = 0; i < 5; ++i) {
                d.ReadBitLong(); // BL: object count, format version, maintenance version, two unnamed
            }
        }
        // A record that ran past the end of its streams is not a record.
        if (d.Overrun() || s.Overrun()) {
            break;
        }
        classes.push_back(std::move(record));
    }
    return classes;
}

} // namespace morva::internal
