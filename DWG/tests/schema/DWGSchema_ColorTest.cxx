/*
 * Checks the conversion of colour indices to RGBA: chosen palette rows against literal values, the
 * wrapping of indices above 255, and the agreement of threads that ask at the same time. The
 * palette table compares red, green and blue packed into one number and tests alpha apart.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "DWGSchema_Color.hxx"

using namespace morva::internal;

namespace {

uint32_t Rgb(const DWGSchema_RGBA& c)
{
    return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

} // namespace

TEST(AciPalette, TellingRows)
{
    const std::pair<uint32_t, uint32_t> rows[] = {
        {0, 0x000000},   {1, 0xFF0000},   {2, 0xFFFF00},   {3, 0x00FF00},   {4, 0x00FFFF},   {5, 0x0000FF},
        {6, 0xFF00FF},   {7, 0xFFFFFF},   {8, 0x414141},   {9, 0x808080},   {10, 0xFF0000},  {11, 0xFFAAAA},
        {12, 0xBD0000},  {13, 0xBD7E7E},  {250, 0x333333}, {251, 0x505050}, {252, 0x696969}, {253, 0x828282},
        {254, 0xBEBEBE}, {255, 0xFFFFFF},
        // A hue between the primaries, its pale shade and its darkest one.
        {20, 0xFF3F00},  {21, 0xFFBFAA},  {29, 0x4F3B35},  {44, 0x816000},  {140, 0x00BFFF}, {249, 0x4F353B},
    };
    for (const auto& row : rows) {
        // Names the index in a failure message, which the comparisons alone would not show.
        SCOPED_TRACE(row.first);
        const DWGSchema_RGBA c = AciColorToRGBA(row.first);
        EXPECT_EQ(Rgb(c), row.second);
        EXPECT_EQ(c.a, 0xFF);
    }
}

TEST(AciPalette, OnlyTheLowByteOfTheIndexCounts)
{
    EXPECT_EQ(AciColorToRGBA(256 + 5), AciColorToRGBA(5));
    // 300 is 256 + 44, so dropping the high bits leaves row 44.
    EXPECT_EQ(AciColorToRGBA(300), AciColorToRGBA(44));
}

TEST(AciPalette, FirstUseFromManyThreadsAgrees)
{
    std::vector<std::thread> threads;
    std::vector<uint32_t> seen(8);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Each thread writes its own element and the vector keeps its size, so no lock is needed.
        threads.emplace_back([&seen, i] { seen[i] = AciColorToRGBA(11).Packed(); });
    }
    for (auto& t : threads) {
        t.join();
    }
    for (uint32_t v : seen) {
        EXPECT_EQ(v, 0xFFAAAAFFu);
    }
}
