#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

#include <Base_UTF16String.hxx>

#include "ContainerBuilders.hxx"
#include "DWG_Reader.hxx"
#include "LogCapture.hxx"

using namespace morva;

// A file whose container cannot be decoded fails the read, which logs what
// was wrong at level 4.
TEST(DWGRD_DamagedReadTest, StructuralDamageFailsTheReadAndIsLogged)
{
    dwgtest::PagedFile f;
    dwgtest::PagedSection s{"AcDb:Header", 2, 0x7400, 10, {}, {}};
    s.pages.push_back({dwgtest::Pattern(10, 1), 0, 0, {}});
    f.sections = {s};
    f.sectionMapPageOverride = 1234;
    const dwgtest::Bytes bytes = f.Build();
    char name[] = "/tmp/dwgrd_damaged_XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    {
        std::ofstream out(name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    dwgtest::LogCapture log;
    DWG_Reader reader;
    EXPECT_FALSE(reader.ReadFile(Base_UTF16String(name)));
    std::remove(name);
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_EQ(log.records[0].level, 4);
    EXPECT_NE(log.records[0].message.find("section map: page 1234 is not in the page map"), std::string::npos)
        << log.records[0].message;
}
