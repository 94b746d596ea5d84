#include "DWGRM_ObjectStreams.hxx"

#include "DWGRM_Version.hxx"

namespace morva::internal {

namespace {

// The string stream's size is kept in at most two 15-bit words; a third would
// only be needed for more than 2^30 bits of text in one object.
constexpr unsigned theMaxStringSizeWords = 2;

// An empty reader at the view's cursor, flagged as cut.
DWGRM_BitViewReader CutReader(const DWGRM_BitViewReader& view)
{
    DWGRM_BitViewReader reader(view);
    reader.SetLimit(reader.Position());
    reader.SetOverrun();
    return reader;
}

} // namespace

DWGRM_ObjectStreams::StringStreamLocation DWGRM_ObjectStreams::LocateStringStream(const DWGRM_BitViewReader& view,
                                                                                  uint64_t e)
{
    StringStreamLocation location;
    if (e == 0 || e > view.BitsRemaining()) {
        // No flag bit inside the view.
        location.start = e == 0 ? 0 : view.BitsRemaining();
        location.valid = false;
        return location;
    }
    DWGRM_BitViewReader probe(view);
    const uint64_t origin = view.Position();
    probe.Seek(origin + e - 1);
    location.start = e - 1;
    if (!probe.ReadBit()) {
        return location; // no string stream
    }

    // Size words lie just before the flag bit, the first word holding the
    // lowest 15 bits; a word with its top bit set is preceded by the next.
    uint64_t p = e - 1;
    uint64_t size = 0;
    for (unsigned word = 0;; ++word) {
        if (word == theMaxStringSizeWords || p < 16) {
            location.valid = false;
            return location;
        }
        p -= 16;
        probe.Seek(origin + p);
        const uint16_t w = probe.ReadRawShort();
        size |= static_cast<uint64_t>(w & 0x7FFF) << (15 * word);
        if (!(w & 0x8000)) {
            break;
        }
    }
    if (size > p) {
        location.valid = false; // the stream would start before the view
        return location;
    }
    location.size = size;
    location.start = p - size;
    return location;
}

DWGRM_ObjectStreams DWGRM_ObjectStreams::SplitObjectStreams(const DWGRM_BitViewReader& view, uint32_t handleBits,
                                                            int32_t version, uint64_t objectHandle)
{
    DWGRM_BitViewReader rest(view);
    const uint64_t total = rest.BitsRemaining();
    if (handleBits > total) {
        // The handle stream would start before the object: no data part, and
        // the handle reader is the whole object.
        DWGRM_BitViewReader data = CutReader(rest);
        DWGRM_BitViewReader handles(rest);
        handles.SetOverrun();
        handles.SetReferenceHandle(objectHandle);
        return DWGRM_ObjectStreams(data, data, handles, Sharing::StringsInData);
    }
    const uint64_t d = total - handleBits;

    if (DWGRM_Version::Before(version, DWGRM_Version::kR2007)) {
        DWGRM_BitViewReader data = rest.MakeSubReader(d);
        DWGRM_BitViewReader handles(rest);
        handles.SetReferenceHandle(objectHandle);
        return DWGRM_ObjectStreams(data, data, handles, Sharing::StringsInData);
    }

    const StringStreamLocation location = LocateStringStream(rest, d);
    DWGRM_BitViewReader data = rest.MakeSubReader(location.start);
    DWGRM_BitViewReader strings = rest.MakeSubReader(location.size);
    if (!location.valid) {
        strings.SetOverrun();
    }
    rest.Skip(d - location.size - location.start); // size words and flag bit
    DWGRM_BitViewReader handles(rest);
    handles.SetReferenceHandle(objectHandle);
    return DWGRM_ObjectStreams(data, strings, handles, Sharing::None);
}

DWGRM_ObjectStreams DWGRM_ObjectStreams::SplitSectionStreams(const DWGRM_BitViewReader& view, int32_t version,
                                                             bool headerSkip)
{
    if (DWGRM_Version::Before(version, DWGRM_Version::kR2007)) {
        return MakeSingleStream(view);
    }

    DWGRM_BitViewReader rest(view);
    const uint32_t s = rest.ReadRawLong(); // RL: size of the data in bits, this value included
    bool cut = rest.Overrun() || s < 32;
    uint64_t e = s < 32 ? 0 : uint64_t(s) - 32;
    if (e > rest.BitsRemaining()) {
        e = rest.BitsRemaining();
        cut = true;
    }

    StringStreamLocation location = LocateStringStream(rest, e);
    if (cut) {
        location.valid = false;
        location.size = 0;
        location.start = e == 0 ? 0 : e - 1;
    }

    // The header variables start a few bits into the data stream: none for
    // R2007, e mod 8 for R2010, 1 to 8 bits for R2013 and later.
    uint64_t skip = 0;
    if (headerSkip && DWGRM_Version::Since(version, DWGRM_Version::kR2013)) {
        skip = e == 0 ? 0 : (e - 1) % 8 + 1;
    } else if (headerSkip && DWGRM_Version::Since(version, DWGRM_Version::kR2010)) {
        skip = e % 8;
    }

    DWGRM_BitViewReader data = rest.MakeSubReader(location.start);
    data.Skip(skip);
    DWGRM_BitViewReader strings = rest.MakeSubReader(location.size);
    if (!location.valid) {
        strings.SetOverrun();
    }
    rest.Skip(e - location.size - location.start); // size words and flag bit
    return DWGRM_ObjectStreams(data, strings, rest, Sharing::None);
}

DWGRM_ObjectStreams DWGRM_ObjectStreams::SplitHeaderStreams(const DWGRM_BitViewReader& view, int32_t version)
{
    return SplitSectionStreams(view, version, true);
}

DWGRM_ObjectStreams DWGRM_ObjectStreams::SplitClassesStreams(const DWGRM_BitViewReader& view, int32_t version)
{
    return SplitSectionStreams(view, version, false);
}

DWGRM_ObjectStreams DWGRM_ObjectStreams::MakeSingleStream(const DWGRM_BitViewReader& view)
{
    return DWGRM_ObjectStreams(view, view, view, Sharing::AllInData);
}

} // namespace morva::internal
