/*
 * Checks how one run of bits is split into data, string and handle streams, and that sizes which
 * do not fit are cut to the bits at hand and flagged. The handle stream is taken off the end
 * first; from R2007 on, the string stream is then found by reading backwards from the last bit of
 * what remains, while R2000 texts are read from the data itself. Most tests write the bits by hand
 * and compare positions and lengths. The last two build whole object images, read the prefix back
 * and pass its view, handle stream size and handle on to the split.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DWGRM_ObjectStreams.hxx"
#include "DWGRM_Version.hxx"
#include "DWGTest_BitWriter.hxx"
#include "DWGTest_ObjectImage.hxx"

using namespace morva::internal;
using dwgtest::DWGTest_BitWriter;
using dwgtest::DWGTest_ObjectImage;

namespace {

constexpr int32_t theVersions[] = {DWGRM_Version::kR2000, DWGRM_Version::kR2007, DWGRM_Version::kR2010,
                                   DWGRM_Version::kR2013, DWGRM_Version::kR2018};

// The data part of an R2007+ object: data bits, string bits, size words (given
// nearest the flag first) and the flag; then handle bits.
DWGTest_BitWriter DataPart(unsigned dataBits, unsigned stringBits, const std::vector<uint16_t>& words, bool flag,
                           unsigned handleBits)
{
    DWGTest_BitWriter w(DWGRM_Version::kR2007);
    for (unsigned i = 0; i < dataBits; ++i) {
        w.WriteBit(i % 3 == 0);
    }
    for (unsigned i = 0; i < stringBits; ++i) {
        w.WriteBit(true);
    }
    // Words are written last to first, because the reader comes from the flag: words[0] has to end
    // up right before it. {0x8005, 0x0001} is stored as 0x0001, 0x8005, flag.
    for (std::size_t i = words.size(); i-- > 0;) {
        w.WriteRawShort(words[i]);
    }
    w.WriteBit(flag);
    for (unsigned i = 0; i < handleBits; ++i) {
        w.WriteBit(false);
    }
    return w;
}

} // namespace

TEST(ObjectStreams, LocateStringStream)
{
    struct Case
    {
        const char* name;
        unsigned dataBits;
        unsigned stringBits;
        std::vector<uint16_t> words;
        bool flag;
        uint64_t size;
        uint64_t start;
        bool valid;
    };
    // The top bit of the word next to the flag says that a second word holds the higher bits:
    // 0x8005 and 0x0001 give 5 + 1 * 32768 = 32773. A single word of 0x0030 gives 48, so with 10 +
    // 48 + 16 + 1 = 75 bits the strings start at 75 - 1 - 16 - 48 = 10.
    const std::vector<Case> cases = {
        {"no flag", 40, 0, {}, false, 0, 40, true},
        {"one size word", 10, 48, {0x0030}, true, 48, 10, true},
        {"two size words", 7, 32773, {0x8005, 0x0001}, true, 32773, 7, true},
        {"empty string stream", 5, 0, {0x0000}, true, 0, 5, true},
        {"size beyond the front", 0, 10, {0x0030}, true, 0, 26, false},
        {"words run out of the view", 0, 0, {0x8001}, true, 0, 16, false},
        {"three words", 2, 0, {0x8000, 0x8000, 0x0000}, true, 0, 50, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DWGTest_BitWriter w = DataPart(c.dataBits, c.stringBits, c.words, c.flag, 0);
        const DWGRM_BitViewReader view = w.Reader();
        const auto location = DWGRM_ObjectStreams::LocateStringStream(view, w.BitCount());
        EXPECT_EQ(location.valid, c.valid);
        // A result that is not valid still has size 0 and the position of the flag as its start,
        // as if there were no strings: 10 + 16 + 1 = 27 bits give 26. A third word is refused even
        // when its bits are there.
        EXPECT_EQ(location.size, c.size);
        EXPECT_EQ(location.start, c.start);
        EXPECT_EQ(view.Position(), 0u); // the view itself does not move
    }
    // No bits at all, and a data part longer than the view.
    const DWGTest_BitWriter w = DataPart(8, 0, {}, false, 0);
    EXPECT_FALSE(DWGRM_ObjectStreams::LocateStringStream(w.Reader(), 0).valid);
    EXPECT_FALSE(DWGRM_ObjectStreams::LocateStringStream(w.Reader(), 1000).valid);
}

TEST(ObjectStreams, SplitOfAnR2007ObjectWithoutStrings)
{
    const DWGTest_BitWriter w = DataPart(30, 0, {}, false, 20);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::SplitObjectStreams(w.Reader(), 20, DWGRM_Version::kR2007, 0);
    const uint64_t d = w.BitCount() - 20;
    EXPECT_EQ(streams.Data().BitsRemaining(), d - 1);
    EXPECT_EQ(streams.Strings().BitsRemaining(), 0u);
    EXPECT_EQ(streams.Handles().Position(), d);
    EXPECT_EQ(streams.Handles().BitsRemaining(), 20u);
    EXPECT_FALSE(streams.Overrun());
}

TEST(ObjectStreams, SplitOfAnR2007ObjectWithStrings)
{
    const DWGTest_BitWriter w = DataPart(30, 48, {0x0030}, true, 12);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::SplitObjectStreams(w.Reader(), 12, DWGRM_Version::kR2007, 0);
    const uint64_t d = w.BitCount() - 12;
    // Data ends where the strings begin, so a driver cannot read on into them. Of the 95 bits
    // before the handles, the flag, the size word and the 48 string bits are taken off, which
    // leaves the 30 written.
    EXPECT_EQ(streams.Data().BitsRemaining(), d - 1 - 16 - 48);
    EXPECT_EQ(streams.Strings().Position(), 30u);
    EXPECT_EQ(streams.Strings().BitsRemaining(), 48u);
    EXPECT_EQ(streams.Handles().Position(), d);
    EXPECT_FALSE(streams.Overrun());
}

TEST(ObjectStreams, R2000TextsAndNumbersShareOneCursor)
{
    DWGTest_BitWriter w(DWGRM_Version::kR2000);
    w.WriteText("AB").WriteBitShort(300).WriteHandle(5, 0x1F);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::SplitObjectStreams(w.Reader(), 16, DWGRM_Version::kR2000, 0);
    // Both calls must return the same reader object: once the text is read, the number follows at
    // the place where the text ended.
    EXPECT_EQ(&streams.Data(), &streams.Strings());
    EXPECT_EQ(std::string(streams.Strings().ReadText().c_str()), "AB");
    EXPECT_EQ(streams.Data().ReadBitShort(), 300);
    EXPECT_EQ(streams.Data().BitsRemaining(), 0u);
    EXPECT_EQ(streams.Handles().ReadHandle(), 0x1Fu);
}

TEST(ObjectStreams, HandleStreamLargerThanTheObjectIsCut)
{
    for (int32_t version : theVersions) {
        SCOPED_TRACE(version);
        const DWGTest_BitWriter w = DataPart(30, 0, {}, false, 10);
        // More handle bits are asked for than the 41 there are. The handles then get the whole
        // object from bit 0, the data is left empty, and the overrun flag tells the caller.
        DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::SplitObjectStreams(w.Reader(), 0x7FFFFFFF, version, 0);
        EXPECT_TRUE(streams.Overrun());
        EXPECT_EQ(streams.Data().BitsRemaining(), 0u);
        EXPECT_EQ(streams.Handles().Position(), 0u);
        EXPECT_EQ(streams.Handles().BitsRemaining(), w.BitCount());
    }
}

TEST(ObjectStreams, SizeWordPointingOutsideGivesAnEmptyFlaggedStringStream)
{
    const DWGTest_BitWriter w = DataPart(8, 0, {0x7FFF}, true, 8);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::SplitObjectStreams(w.Reader(), 8, DWGRM_Version::kR2010, 0);
    EXPECT_TRUE(streams.Strings().Overrun());
    EXPECT_EQ(streams.Strings().BitsRemaining(), 0u);
    EXPECT_FALSE(streams.Data().Overrun());
    // As the size of 32767 bits is refused, no strings are cut off and the 16 bits of the size
    // word stay at the end of the data. Just the flag is removed, 25 - 1 = 24.
    EXPECT_EQ(streams.Data().BitsRemaining(), 8u + 16u);
    EXPECT_EQ(streams.Handles().BitsRemaining(), 8u);
    EXPECT_TRUE(streams.Overrun());
}

TEST(ObjectStreams, HandleReaderResolvesRelativeReferencesOfItsObject)
{
    DWGTest_BitWriter w(DWGRM_Version::kR2000);
    w.WriteBitShort(1).WriteHandle(6, 0).WriteHandle(0xC, 2).WriteHandle(4, 0x77);
    // The handles take 8 + 16 + 16 = 40 bits, since a value of 0 needs no byte of its own. Against
    // the object's handle 0x40, code 6 means one more (0x41), code 0xC subtracts the stored value
    // (0x40 - 2 = 0x3E), and code 4 is taken as it stands.
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::SplitObjectStreams(w.Reader(), 40, DWGRM_Version::kR2000, 0x40);
    EXPECT_EQ(streams.Handles().ReadHandle(), 0x41u);
    EXPECT_EQ(streams.Handles().ReadHandle(), 0x3Eu);
    EXPECT_EQ(streams.Handles().ReadHandle(), 0x77u);
}

// Header and classes sections: an RL bit size s, then a data part of
// e = s - 32 bits. The header's variables start k bits into it.
TEST(ObjectStreams, HeaderStreamsSkipPerVersion)
{
    struct Case
    {
        int32_t version;
        uint32_t e;
        uint64_t skip;
    };
    // The skip depends on e modulo 8. R2007 skips nothing; R2010 skips the remainder, so 1003
    // gives 3 and 1000 gives 0; from R2013 on a remainder of 0 becomes a full 8, so 1008 gives 8
    // while 1004 gives 4.
    const Case cases[] = {
        {DWGRM_Version::kR2007, 1000, 0}, {DWGRM_Version::kR2007, 1003, 0}, {DWGRM_Version::kR2010, 1000, 0},
        {DWGRM_Version::kR2010, 1003, 3}, {DWGRM_Version::kR2010, 1007, 7}, {DWGRM_Version::kR2013, 1000, 8},
        {DWGRM_Version::kR2013, 1001, 1}, {DWGRM_Version::kR2018, 1004, 4}, {DWGRM_Version::kR2018, 1008, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " e=" << c.e);
        DWGTest_BitWriter w(c.version);
        w.WriteRawLong(c.e + 32);
        w.WriteBits(0, 32); // data
        while (w.BitCount() < 32 + c.e - 1) {
            w.WriteBit(false);
        }
        w.WriteBit(false); // no string stream
        w.WriteHandle(5, 0x1F);
        DWGRM_ObjectStreams header = DWGRM_ObjectStreams::SplitHeaderStreams(w.Reader(), c.version);
        EXPECT_EQ(header.Data().Position(), 32 + c.skip);
        EXPECT_EQ(header.Data().BitsRemaining(), c.e - 1 - c.skip);
        EXPECT_EQ(header.Handles().Position(), 32u + c.e);
        EXPECT_EQ(header.Handles().ReadHandle(), 0x1Fu);
        EXPECT_FALSE(header.Overrun());

        // The same bits split as a classes section skip nothing, whatever the version: the data
        // begins right after the size.
        DWGRM_ObjectStreams classes = DWGRM_ObjectStreams::SplitClassesStreams(w.Reader(), c.version);
        EXPECT_EQ(classes.Data().Position(), 32u);
        EXPECT_EQ(classes.Data().BitsRemaining(), c.e - 1);
        EXPECT_EQ(classes.Handles().Position(), 32u + c.e);
    }
}

TEST(ObjectStreams, R2000SectionsAreOneStream)
{
    DWGTest_BitWriter w(DWGRM_Version::kR2000);
    w.WriteBitShort(7).WriteText("X").WriteHandle(3, 9);
    // No size stands in front here, and even the handles are read from the shared cursor, unlike
    // in an R2000 object, whose handle stream is apart. The reads must therefore follow the order
    // of writing: number, text, handle.
    DWGRM_ObjectStreams s = DWGRM_ObjectStreams::SplitHeaderStreams(w.Reader(), DWGRM_Version::kR2000);
    EXPECT_EQ(s.Data().ReadBitShort(), 7);
    EXPECT_EQ(std::string(s.Strings().ReadText().c_str()), "X");
    EXPECT_EQ(s.Handles().ReadHandle(), 9u);
    EXPECT_EQ(s.Data().BitsRemaining(), 0u);
}

TEST(ObjectStreams, SectionSizesOutsideTheViewAreCut)
{
    struct Case
    {
        const char* name;
        uint32_t s;
    };
    const Case cases[] = {{"size below its own 32 bits", 5}, {"size past the view", 0x7FFFFFFF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DWGTest_BitWriter w(DWGRM_Version::kR2013);
        // The ones matter: a bit taken as the string flag would read as set, and still the string
        // stream has to be empty.
        w.WriteRawLong(c.s).WriteBits(0xFFFFFFFF, 32);
        DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::SplitHeaderStreams(w.Reader(), DWGRM_Version::kR2013);
        EXPECT_TRUE(streams.Overrun());
        EXPECT_LE(streams.Data().Position() + streams.Data().BitsRemaining(), w.BitCount());
        EXPECT_LE(streams.Handles().Position() + streams.Handles().BitsRemaining(), w.BitCount());
        EXPECT_EQ(streams.Strings().BitsRemaining(), 0u);
    }
}

// The object images of the test builder split back into the streams that were
// written, in every version: the object loop's and the drivers' tests stand on
// this.
TEST(ObjectImage, SplitsIntoTheStreamsWritten)
{
    for (int32_t version : theVersions) {
        for (bool withTexts : {false, true}) {
            SCOPED_TRACE(testing::Message() << "version " << version << (withTexts ? " with texts" : ""));
            DWGTest_ObjectImage image(version, 0x1F4, 0x2A1);
            image.Data().WriteBitShort(300).WriteBitDouble(2.5).WriteBit(true);
            if (withTexts) {
                // Even at one byte a character the long text has 160000 bits, more than the 32767
                // a single size word holds, so from R2007 on a second word is needed. In R2000
                // both texts sit between the bit and the raw char.
                image.Strings().WriteText("Layer 1").WriteText(std::string(20000, 'x'));
            }
            image.Data().WriteRawChar(0x5A);
            image.Handles().WriteHandle(4, 0x1F).WriteHandle(8, 0);
            const DWGTest_ObjectImage::Image built = image.Build();

            const uint8_t* begin = built.bytes.data();
            const uint8_t* end = begin + built.bytes.size();
            DWGTest_ObjectImage::Prefix prefix = DWGTest_ObjectImage::ReadPrefix(begin, end, 0, version);
            ASSERT_TRUE(prefix.complete);
            EXPECT_EQ(prefix.size, built.size);
            EXPECT_EQ(prefix.type, 0x1F4);
            EXPECT_EQ(prefix.handle, 0x2A1u);
            EXPECT_EQ(prefix.handleStreamBits, built.handleStreamBits);
            // Two bytes of checksum follow the body, low byte first. They cover the image from its
            // first byte, so what stands before the body is included.
            EXPECT_EQ(end - begin, std::ptrdiff_t(built.bodyOffset + built.size + 2));
            EXPECT_EQ(dwgtest::DWGTest_Crc16(begin, built.bodyOffset + built.size),
                      uint16_t(end[-2] | end[-1] << 8));

            DWGRM_ObjectStreams streams =
                DWGRM_ObjectStreams::SplitObjectStreams(prefix.view, prefix.handleStreamBits, version, prefix.handle);
            DWGRM_BitViewReader& d = streams.Data();
            // The prefix view already stands behind the type and the handle, so the first read
            // gives the first value written through Data().
            EXPECT_EQ(d.ReadBitShort(), 300);
            EXPECT_EQ(d.ReadBitDouble(), 2.5);
            EXPECT_TRUE(d.ReadBit());
            if (withTexts) {
                EXPECT_EQ(std::string(streams.Strings().ReadText().c_str()), "Layer 1");
                EXPECT_EQ(streams.Strings().ReadText().size(), 20000u);
            }
            EXPECT_EQ(d.ReadRawChar(), 0x5A);
            EXPECT_EQ(d.BitsRemaining(), 0u);
            EXPECT_EQ(streams.Strings().BitsRemaining(), 0u);
            EXPECT_EQ(streams.Handles().ReadHandle(), 0x1Fu);
            EXPECT_EQ(streams.Handles().ReadHandle(), 0x2A0u); // code 8: the object's handle - 1
            // What may be left is the filling up to a whole byte, which is less than 8 bits.
            EXPECT_LT(streams.Handles().BitsRemaining(), 8u);
            EXPECT_FALSE(streams.Overrun());
        }
    }
}

TEST(ObjectImage, DamagedImagesReadWithinTheirBytes)
{
    for (int32_t version : theVersions) {
        SCOPED_TRACE(version);
        // A count of -1 and one of 0x7FFFFFFF in a 20-byte object.
        DWGTest_ObjectImage counts(version, 42, 0x30);
        counts.Data().WriteBitLong(0xFFFFFFFF).WriteBitLong(0x7FFFFFFF);
        while (counts.Data().BitCount() < 96) {
            counts.Data().WriteBit(false);
        }
        const auto image = counts.Build();
        auto prefix = DWGTest_ObjectImage::ReadPrefix(image.bytes.data(), image.bytes.data() + image.bytes.size(), 0,
                                                     version);
        ASSERT_TRUE(prefix.complete);
        EXPECT_LE(prefix.size, 20u);
        DWGRM_ObjectStreams streams =
            DWGRM_ObjectStreams::SplitObjectStreams(prefix.view, prefix.handleStreamBits, version, prefix.handle);
        // A negative count gives 0 and leaves the overrun flag clear, like an empty list. The next
        // one, 0x7FFFFFFF, is far more than the bits left can hold; it gives 0 too but sets the
        // flag. The check between the two calls tells them apart.
        EXPECT_EQ(streams.Data().BoundedCount(int32_t(streams.Data().ReadBitLong()), 8), 0u);
        EXPECT_FALSE(streams.Data().Overrun());
        EXPECT_EQ(streams.Data().BoundedCount(int32_t(streams.Data().ReadBitLong()), 8), 0u);
        EXPECT_TRUE(streams.Data().Overrun());

        // A handle stream said to be larger than the object.
        DWGTest_ObjectImage big(version, 42, 0x31);
        big.Data().WriteBitShort(1);
        big.SetHandleStreamBits(0x7FFFFFF0);
        const auto bigImage = big.Build();
        prefix = DWGTest_ObjectImage::ReadPrefix(bigImage.bytes.data(), bigImage.bytes.data() + bigImage.bytes.size(),
                                                 0, version);
        DWGRM_ObjectStreams cut =
            DWGRM_ObjectStreams::SplitObjectStreams(prefix.view, prefix.handleStreamBits, version, prefix.handle);
        EXPECT_TRUE(cut.Overrun());

        // A size word that points outside the object.
        if (DWGRM_Version::Since(version, DWGRM_Version::kR2007)) {
            DWGTest_ObjectImage words(version, 42, 0x32);
            words.Data().WriteBitShort(1);
            words.Strings().WriteText("abc");
            // Claims 32767 bits of strings, far more than "abc" takes. The text read below has to
            // come back empty instead of being made from data bits. R2000 is left out because its
            // objects have no size words.
            words.SetStringSizeWords({0x7FFF});
            const auto wordsImage = words.Build();
            prefix = DWGTest_ObjectImage::ReadPrefix(wordsImage.bytes.data(),
                                                     wordsImage.bytes.data() + wordsImage.bytes.size(), 0, version);
            DWGRM_ObjectStreams outside =
                DWGRM_ObjectStreams::SplitObjectStreams(prefix.view, prefix.handleStreamBits, version, prefix.handle);
            EXPECT_TRUE(outside.Strings().Overrun());
            EXPECT_TRUE(outside.Strings().ReadText().empty());
        }

        // An MS size larger than the bytes.
        DWGTest_ObjectImage large(version, 42, 0x33);
        // The size is above the number of bytes handed over, so ReadPrefix ends with complete
        // false. No split is tried, as the prefix then does not describe a whole object.
        large.SetSize(5000);
        const auto largeImage = large.Build();
        prefix = DWGTest_ObjectImage::ReadPrefix(largeImage.bytes.data(),
                                                 largeImage.bytes.data() + largeImage.bytes.size(), 0, version);
        EXPECT_FALSE(prefix.complete);
    }
}
