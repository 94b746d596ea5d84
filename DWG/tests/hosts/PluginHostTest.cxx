// A host that loads the DWG library as a plug-in: it opens the shared
// library at run time, finds CreateConverterFactory and drives the factory
// through the SDK's interface. The host also knows the public DWG classes,
// so it can look at what the factory's readers hold.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include <Base_ConverterExportedFactory.hxx>
#include <Base_Reader.hxx>
#include <boost/archive/archive_exception.hpp>

#include "DWG_Reader.hxx"
#include "DWG_ReaderParameters.hxx"

using namespace morva;

namespace {

using FactoryPointer = std::unique_ptr<Base_ConverterExportedFactory>;

// The library is loaded once for the whole suite and closed after the last test. Each test makes
// its own factories, so changed parameters do not carry over through a shared factory.
class PluginHostTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        theLibrary = dlopen(DWG_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        // A failed assertion only leaves this function. theCreate then stays null, and SetUp turns
        // that into a failure of each test instead of a call through a null pointer.
        ASSERT_NE(theLibrary, nullptr) << dlerror();
        void* symbol = dlsym(theLibrary, "CreateConverterFactory");
        ASSERT_NE(symbol, nullptr) << dlerror();
        theCreate = reinterpret_cast<Base_CreateConverterFactoryFunction>(symbol);
    }

    static void TearDownTestSuite()
    {
        if (theLibrary) {
            dlclose(theLibrary);
        }
    }

    void SetUp() override { ASSERT_NE(theCreate, nullptr); }

    // The host owns what the create function returns, and the unique_ptr deletes it at the end of
    // the test, before the library is closed. A function that returns a value cannot use ASSERT,
    // hence EXPECT.
    static FactoryPointer NewFactory()
    {
        FactoryPointer factory(theCreate());
        EXPECT_NE(factory, nullptr);
        return factory;
    }

    // The cast succeeds only if the host and the loaded library agree on the type information of
    // DWG_Reader, so it also tests that the class is usable across the library boundary.
    static DWG_Reader& AsDWG(const std::shared_ptr<Base_Reader>& reader)
    {
        auto* dwg = dynamic_cast<DWG_Reader*>(reader.get());
        EXPECT_NE(dwg, nullptr) << "the factory's reader is not a morva::DWG_Reader";
        return *dwg;
    }

    static inline void* theLibrary = nullptr;
    static inline Base_CreateConverterFactoryFunction theCreate = nullptr;
};

} // namespace

TEST_F(PluginHostTest, FactoryOffersDwgFilesAndNoWriter)
{
    const FactoryPointer factory = NewFactory();
    // The upper-case ending must match although the recognizer lists the extension in lower case.
    EXPECT_TRUE(factory->RecognizeFileToRead(Base_UTF16String("C:\\drawings\\Plan.DWG")));
    EXPECT_FALSE(factory->RecognizeFileToRead(Base_UTF16String("plan.dxf")));
    const auto recognizer = factory->CreateFileFormatRecognizer();
    ASSERT_NE(recognizer, nullptr);
    ASSERT_EQ(recognizer->Extensions().size(), 1u);
    EXPECT_EQ(recognizer->Extensions()[0].ToUTF8().Std(), ".dwg");
    EXPECT_EQ(factory->CreateWriter(), nullptr);
    EXPECT_FALSE(factory->HasWriter());
}

TEST_F(PluginHostTest, ReadersShareTheFactoryParametersUntilTheyAreReplaced)
{
    const FactoryPointer factory = NewFactory();
    const auto first = factory->CreateReader();
    const auto second = factory->CreateReader();
    // Set through one reader and read through the other: both hold the factory's settings object.
    AsDWG(first).Parameters().SetReadDrawing(true);
    EXPECT_TRUE(AsDWG(second).Parameters().ReadDrawing());

    // Replacing the parameters affects readers made afterwards. The third reader sees 1000, while
    // the first keeps the old object with its scale of 1.
    DWG_ReaderParameters mine;
    mine.SetLengthScale(1000.0);
    ASSERT_TRUE(factory->SetReaderParameters(mine));
    const auto third = factory->CreateReader();
    EXPECT_DOUBLE_EQ(AsDWG(third).Parameters().LengthScale(), 1000.0);
    EXPECT_DOUBLE_EQ(AsDWG(first).Parameters().LengthScale(), 1.0);
}

TEST_F(PluginHostTest, SavedParametersLoadIntoAnotherFactoryInPlace)
{
    const FactoryPointer source = NewFactory();
    DWG_ReaderParameters values;
    values.SetDelayedConversion(true);
    values.SetLengthUnit(4);
    Base_ConverterExportedFactory::ByteVector bytes;
    ASSERT_TRUE(source->SaveReaderParameters(values, bytes));

    // The tag is a fixed text, stored as a string: its length, then the text.
    const std::string tag = "class morva::internal::DWGImpl_ReaderParameters";
    // The length is stored as the raw bytes of a size_t in the machine's own byte order. Here it
    // is 47, followed by the 47 characters of the tag. Including it in the search rejects a longer
    // tag that merely contains this text.
    std::string lengthAndTag(sizeof(std::size_t), '\0');
    const std::size_t length = tag.size();
    std::memcpy(&lengthAndTag[0], &length, sizeof length);
    lengthAndTag += tag;
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find(lengthAndTag), std::string::npos);

    // A reader made before the load sees the new values: the SDK sees the
    // delayed conversion in the reader's progress weight.
    const FactoryPointer target = NewFactory();
    const auto reader = target->CreateReader();
    EXPECT_FLOAT_EQ(reader->Private()->ProgressWeight(), 10.0f);
    // The load has to write into the existing settings object. Had it put a new one in its place,
    // the reader made earlier would still report 10.
    ASSERT_TRUE(target->LoadReaderParameters(bytes.data(), bytes.size()));
    EXPECT_FLOAT_EQ(reader->Private()->ProgressWeight(), 95.0f);
    EXPECT_EQ(AsDWG(reader).Parameters().LengthUnit(), 4);
}

TEST_F(PluginHostTest, DamagedArchiveRaisesABoostArchiveErrorInTheHost)
{
    const FactoryPointer factory = NewFactory();
    Base_ConverterExportedFactory::ByteVector bytes;
    DWG_ReaderParameters values;
    values.SetReadDrawing(true);
    ASSERT_TRUE(factory->SaveReaderParameters(values, bytes));
    const auto reader = factory->CreateReader();
    // One byte is cut from a valid archive. The host must be able to catch the error by its Boost
    // type although it is thrown inside the loaded library, and the reader must keep its old
    // value: the archive says true, the reader still says false.
    EXPECT_THROW(factory->LoadReaderParameters(bytes.data(), bytes.size() - 1), boost::archive::archive_exception);
    EXPECT_FALSE(AsDWG(reader).Parameters().ReadDrawing());
}
