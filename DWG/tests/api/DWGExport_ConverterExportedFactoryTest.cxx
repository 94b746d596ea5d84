#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <Base_Memory.hxx>
#include <boost/archive/archive_exception.hpp>
#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/void_cast.hpp>

#include "DWGBase_FileFormatRecognizer.hxx"
#include "DWGExport_ConverterExportedFactory.hxx"
#include "DWGImpl_ReaderParameters.hxx"
#include "DWG_Reader.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

constexpr const char* kTag = "class morva::internal::DWGImpl_ReaderParameters";

using Bytes = Base_ConverterExportedFactory::ByteVector;

// Parameters of some other reader: the factory must refuse them.
class OtherParametersImpl : public Base_ReaderParametersImpl
{
};

class OtherParameters : public Base_ReaderParameters
{
public:
    OtherParameters() : Base_ReaderParameters(std::make_shared<OtherParametersImpl>()) {}
};

DWG_Reader& AsDWGReader(const std::shared_ptr<Base_Reader>& reader)
{
    auto* dwg = dynamic_cast<DWG_Reader*>(reader.get());
    EXPECT_NE(dwg, nullptr);
    return *dwg;
}

// Every setting away from its default.
void SetAllValues(Base_ReaderParameters& p)
{
    p.SetReadDrawing(true);
    p.SetDelayedConversion(true);
    p.SetLengthUnit(7);
    p.SetLengthScale(25.4);
    p.SetAngleUnit(0.017453292519943295);
}

Bytes Save(const Base_ReaderParameters& p)
{
    DWGExport_ConverterExportedFactory factory;
    Bytes bytes;
    EXPECT_TRUE(factory.SaveReaderParameters(p, bytes));
    return bytes;
}

// An archive as the factory writes it, with the tag replaced.
Bytes ArchiveWithTag(const std::string& tag)
{
    std::stringbuf buffer(std::ios_base::out | std::ios_base::binary);
    {
        boost::archive::binary_oarchive archive(buffer);
        archive << tag;
        const DWGImpl_ReaderParameters values;
        archive << values;
    }
    const std::string s = buffer.str();
    return Bytes(s.begin(), s.end());
}

// Where the tag's length is in an archive the factory wrote: just before
// the tag's text, after Boost's header.
std::size_t TagLengthOffset(const Bytes& bytes)
{
    const std::string s(bytes.begin(), bytes.end());
    const std::size_t at = s.find(kTag);
    EXPECT_NE(at, std::string::npos);
    return at - sizeof(std::size_t);
}

// Where Boost's header has the library version: after the signature string.
std::size_t LibraryVersionOffset()
{
    return sizeof(std::size_t) + std::strlen("serialization::archive");
}

// The factory's parameters, seen through a reader it creates.
struct FactoryUnderTest
{
    DWGExport_ConverterExportedFactory factory;
    std::shared_ptr<Base_Reader> reader = factory.CreateReader();

    DWG_ReaderParameters& Parameters() { return AsDWGReader(reader).Parameters(); }
    const Base_ReaderParametersImpl& Values() { return *Parameters().Impl(); }
};

} // namespace

TEST(DWGExport_ConverterExportedFactoryTest, RecognizesDWGFilesByExtensionInAnyCase)
{
    const std::pair<const char*, bool> cases[] = {
        {"plan.dwg", true},         {"PLAN.DWG", true},      {"dir/plan.Dwg", true},   {"C:\\x\\y.dWg", true},
        {".dwg", true},             {"plan.dxf", false},     {"plan.dwg.bak", false},  {"plan.dwgx", false},
        {"plan", false},            {"dwg", false},          {"dir.dwg/plan", false},  {"dir.dwg\\plan", false},
        {"plan.", false},           {"", false},             {"plan.d wg", false},     {"a.b.c.DWG", true},
    };
    DWGExport_ConverterExportedFactory factory;
    const DWGBase_FileFormatRecognizer recognizer;
    for (const auto& [name, recognized] : cases) {
        EXPECT_EQ(factory.RecognizeFileToRead(Base_UTF16String(name)), recognized) << name;
        EXPECT_EQ(recognizer.Recognize(Base_UTF16String(name)), recognized) << name;
        EXPECT_FALSE(factory.RecognizeFileToWrite(Base_UTF16String(name))) << name;
    }
}

TEST(DWGExport_ConverterExportedFactoryTest, RecognizerOffersDotDwgAndNoWriting)
{
    DWGExport_ConverterExportedFactory factory;
    const std::shared_ptr<Base_FileFormatRecognizer> recognizer = factory.CreateFileFormatRecognizer();
    ASSERT_NE(recognizer, nullptr);
    EXPECT_NE(dynamic_cast<DWGBase_FileFormatRecognizer*>(recognizer.get()), nullptr);
    ASSERT_EQ(recognizer->Extensions().size(), 1u);
    EXPECT_EQ(recognizer->Extensions()[0].ToUTF8().Std(), ".dwg");
    EXPECT_TRUE(recognizer->WriteExtensions().empty());
    EXPECT_FALSE(recognizer->NeedsContent());
    EXPECT_FALSE(factory.HasWriter());
    EXPECT_EQ(factory.CreateWriter(), nullptr);
}

TEST(DWGExport_ConverterExportedFactoryTest, ReadersShareTheFactoryParameters)
{
    DWGExport_ConverterExportedFactory factory;
    const auto first = factory.CreateReader();
    const auto second = factory.CreateReader();
    ASSERT_NE(first, second);
    AsDWGReader(first).Parameters().SetReadDrawing(true);
    AsDWGReader(first).Parameters().SetLengthScale(0.5);
    EXPECT_TRUE(AsDWGReader(second).Parameters().ReadDrawing());
    EXPECT_DOUBLE_EQ(AsDWGReader(second).Parameters().LengthScale(), 0.5);
    EXPECT_EQ(AsDWGReader(first).Parameters().Impl(), AsDWGReader(second).Parameters().Impl());
    EXPECT_TRUE(AsDWGReader(factory.CreateReader()).Parameters().ReadDrawing());
}

TEST(DWGExport_ConverterExportedFactoryTest, SetReaderParametersSharesTheGivenObjectWithLaterReaders)
{
    DWGExport_ConverterExportedFactory factory;
    const auto before = factory.CreateReader();
    DWG_ReaderParameters given;
    ASSERT_TRUE(factory.SetReaderParameters(given));
    const auto after = factory.CreateReader();
    EXPECT_EQ(AsDWGReader(after).Parameters().Impl(), given.Impl());
    EXPECT_NE(AsDWGReader(before).Parameters().Impl(), given.Impl());
    given.SetDelayedConversion(true);
    EXPECT_TRUE(AsDWGReader(after).Parameters().DelayedConversion());
    EXPECT_FALSE(AsDWGReader(before).Parameters().DelayedConversion());
}

TEST(DWGExport_ConverterExportedFactoryTest, ParametersOfAnotherReaderAreRefused)
{
    DWGExport_ConverterExportedFactory factory;
    const auto reader = factory.CreateReader();
    const auto previous = AsDWGReader(reader).Parameters().Impl();
    const OtherParameters other;
    EXPECT_FALSE(factory.SetReaderParameters(other));
    EXPECT_EQ(AsDWGReader(factory.CreateReader()).Parameters().Impl(), previous);

    Bytes bytes = {1, 2, 3};
    EXPECT_FALSE(factory.SaveReaderParameters(other, bytes));
    EXPECT_EQ(bytes, (Bytes{1, 2, 3}));
}

TEST(DWGExport_ConverterExportedFactoryTest, ArchiveRestoresEveryValueIntoTheSharedObject)
{
    DWG_ReaderParameters source;
    SetAllValues(source);
    Bytes bytes = {9, 9};
    DWGExport_ConverterExportedFactory factory;
    ASSERT_TRUE(factory.SaveReaderParameters(source, bytes));

    FactoryUnderTest target;
    const auto other = target.factory.CreateReader();
    const auto object = target.Parameters().Impl();
    ASSERT_FALSE(target.Values() == *source.Impl());
    ASSERT_TRUE(target.factory.LoadReaderParameters(bytes.data(), bytes.size()));
    EXPECT_TRUE(target.Values() == *source.Impl());
    EXPECT_EQ(target.Parameters().Impl(), object);
    EXPECT_DOUBLE_EQ(AsDWGReader(other).Parameters().LengthScale(), 25.4);
    EXPECT_EQ(AsDWGReader(other).Parameters().LengthUnit(), 7);
}

TEST(DWGExport_ConverterExportedFactoryTest, ArchiveHoldsTheFixedTypeTagAfterTheHeader)
{
    EXPECT_STREQ(DWGExport_ConverterExportedFactory::TypeTag(), kTag);
    const Bytes bytes = Save(DWG_ReaderParameters());
    const std::string s(bytes.begin(), bytes.end());
    std::stringbuf buffer(s, std::ios_base::in | std::ios_base::binary);
    boost::archive::binary_iarchive archive(buffer);
    std::string tag;
    archive >> tag;
    EXPECT_EQ(tag, kTag);
    DWGImpl_ReaderParameters loaded;
    archive >> loaded;
    EXPECT_TRUE(loaded == DWGImpl_ReaderParameters());
}

TEST(DWGExport_ConverterExportedFactoryTest, ArchiveOfAnotherTypeLoadsNothing)
{
    const std::string tags[] = {
        "class other::Parameters",
        std::string(kTag).replace(6, 5, "MORVA"), // same length, other bytes
        std::string(kTag) + " ",
        "",
    };
    for (const std::string& tag : tags) {
        FactoryUnderTest target;
        target.Parameters().SetLengthUnit(3);
        const Bytes bytes = ArchiveWithTag(tag);
        EXPECT_FALSE(target.factory.LoadReaderParameters(bytes.data(), bytes.size())) << tag;
        EXPECT_EQ(target.Parameters().LengthUnit(), 3) << tag;
    }
}

TEST(DWGExport_ConverterExportedFactoryTest, ForeignTagLengthIsRefusedWithoutReadingIt)
{
    // A tag that claims a length far beyond the archive.
    Bytes bytes = Save(DWG_ReaderParameters());
    const std::size_t tagOffset = TagLengthOffset(bytes);
    std::size_t length = 0;
    std::memcpy(&length, bytes.data() + tagOffset, sizeof length);
    ASSERT_EQ(length, std::strlen(kTag));
    const std::size_t huge = std::size_t(1) << 60;
    std::memcpy(bytes.data() + tagOffset, &huge, sizeof huge);
    FactoryUnderTest target;
    EXPECT_FALSE(target.factory.LoadReaderParameters(bytes.data(), bytes.size()));
}

TEST(DWGExport_ConverterExportedFactoryTest, TruncatedArchiveRaisesAndChangesNothing)
{
    DWG_ReaderParameters source;
    SetAllValues(source);
    const Bytes bytes = Save(source);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        FactoryUnderTest target;
        const DWGImpl_ReaderParameters before;
        try {
            target.factory.LoadReaderParameters(n == 0 ? nullptr : bytes.data(), n);
            ADD_FAILURE() << "an archive cut to " << n << " of " << bytes.size() << " bytes was accepted";
        } catch (const boost::archive::archive_exception& e) {
            // Boost reads the library version byte by byte: a cut there
            // reads as an end-of-file version, newer than any it knows.
            const bool atLibraryVersion = n == LibraryVersionOffset();
            EXPECT_EQ(e.code, atLibraryVersion ? boost::archive::archive_exception::unsupported_version
                                               : boost::archive::archive_exception::input_stream_error)
                << n << ": " << e.what();
        }
        EXPECT_TRUE(target.Values() == before) << n;
    }
}

TEST(DWGExport_ConverterExportedFactoryTest, ForeignBytesRaiseInvalidSignature)
{
    Bytes hugeSignature = Save(DWG_ReaderParameters());
    const std::size_t huge = ~std::size_t(0) / 2;
    std::memcpy(hugeSignature.data(), &huge, sizeof huge);
    const std::string text = "AC1032 is not a parameters archive, whatever its length may be";
    const Bytes cases[] = {Bytes(text.begin(), text.end()), hugeSignature, Bytes(64, 0xFF)};
    for (const Bytes& bytes : cases) {
        FactoryUnderTest target;
        target.Parameters().SetReadDrawing(true);
        try {
            target.factory.LoadReaderParameters(bytes.data(), bytes.size());
            ADD_FAILURE() << "foreign bytes were accepted";
        } catch (const boost::archive::archive_exception& e) {
            EXPECT_EQ(e.code, boost::archive::archive_exception::invalid_signature) << e.what();
        }
        EXPECT_TRUE(target.Parameters().ReadDrawing());
    }
}

TEST(DWGExport_ConverterExportedFactoryTest, FlagByteOtherThanZeroOrOneRaises)
{
    // The byte of ReadDrawing is the one that differs between two archives.
    DWG_ReaderParameters off;
    DWG_ReaderParameters on;
    on.SetReadDrawing(true);
    const Bytes a = Save(off);
    Bytes b = Save(on);
    ASSERT_EQ(a.size(), b.size());
    std::size_t at = a.size();
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            ASSERT_EQ(at, a.size()) << "more than one byte differs";
            at = i;
        }
    }
    ASSERT_LT(at, a.size());
    b[at] = 5;
    FactoryUnderTest target;
    EXPECT_THROW(target.factory.LoadReaderParameters(b.data(), b.size()), boost::archive::archive_exception);
    EXPECT_FALSE(target.Parameters().ReadDrawing());
}

TEST(DWGExport_ConverterExportedFactoryTest, EveryDamagedByteGivesAnAnswerOrAnArchiveError)
{
    DWG_ReaderParameters source;
    SetAllValues(source);
    const Bytes bytes = Save(source);
    const uint8_t values[] = {0x00, 0x01, 0x02, 0x06, 0x7F, 0x80, 0xFF};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        for (uint8_t v : values) {
            if (bytes[i] == v) {
                continue;
            }
            Bytes damaged = bytes;
            damaged[i] = v;
            FactoryUnderTest target;
            const DWGImpl_ReaderParameters before;
            bool loaded = false;
            try {
                loaded = target.factory.LoadReaderParameters(damaged.data(), damaged.size());
            } catch (const boost::archive::archive_exception&) {
            }
            if (!loaded) {
                EXPECT_TRUE(target.Values() == before) << "byte " << i << " = " << int(v);
            }
        }
    }
}

TEST(DWGExport_ConverterExportedFactoryTest, TypeIsRegisteredWithBoostUnderItsTag)
{
    using boost::serialization::extended_type_info;
    const extended_type_info* derived = extended_type_info::find(kTag);
    ASSERT_NE(derived, nullptr);
    EXPECT_STREQ(derived->get_key(), kTag);
    const extended_type_info& base =
        boost::serialization::singleton<boost::serialization::extended_type_info_typeid<Base_ReaderParametersImpl>>::
            get_const_instance();
    DWGImpl_ReaderParameters object;
    Base_ReaderParametersImpl* asBase = &object;
    EXPECT_EQ(boost::serialization::void_downcast(*derived, base, asBase), static_cast<void*>(&object));
    EXPECT_EQ(boost::serialization::void_upcast(*derived, base, &object), static_cast<void*>(asBase));
}

TEST(DWGExport_ConverterExportedFactoryTest, ParametersTravelThroughABasePointer)
{
    // What the registration gives a host: a pointer to the base comes back
    // as the DWG class.
    std::stringbuf buffer(std::ios_base::in | std::ios_base::out | std::ios_base::binary);
    {
        DWGImpl_ReaderParameters object;
        object.SetLengthUnit(5);
        const Base_ReaderParametersImpl* pointer = &object;
        boost::archive::binary_oarchive archive(buffer);
        archive << pointer;
    }
    boost::archive::binary_iarchive archive(buffer);
    Base_ReaderParametersImpl* loaded = nullptr;
    archive >> loaded;
    std::unique_ptr<Base_ReaderParametersImpl> owner(loaded);
    ASSERT_NE(dynamic_cast<DWGImpl_ReaderParameters*>(loaded), nullptr);
    EXPECT_EQ(loaded->LengthUnit(), 5);
}

TEST(DWGExport_ConverterExportedFactoryTest, CreateConverterFactoryLivesInSDKMemory)
{
    const std::size_t before = Base_MemoryStatistics::CurrentBytes();
    Base_ConverterExportedFactory* factory = CreateConverterFactory();
    ASSERT_NE(factory, nullptr);
    EXPECT_NE(dynamic_cast<DWGExport_ConverterExportedFactory*>(factory), nullptr);
    EXPECT_GE(Base_MemoryStatistics::CurrentBytes(), before + sizeof(DWGExport_ConverterExportedFactory));
    delete factory;
    EXPECT_EQ(Base_MemoryStatistics::CurrentBytes(), before);
}
