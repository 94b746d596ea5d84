/*
 * Checks the version predicates by crossing six boundary codes with eleven version numbers on or
 * near them. Since and Before must give opposite answers for each pair, and Is must hold on
 * equality alone. The supported versions are then checked separately, and a compile-time assertion
 * pins the numeric codes.
 */
#include <gtest/gtest.h>

#include "DWGRM_Version.hxx"

using namespace morva::internal;

// Every predicate at every boundary: Since is inclusive, Before exclusive.
TEST(Version, PredicatesAtEveryBoundary)
{
    namespace V = DWGRM_Version;
    const int32_t bounds[] = {V::kR2000, V::kR2004, V::kR2007, V::kR2010, V::kR2013, V::kR2018};
    const int32_t versions[] = {1014, 1015, 1016, 1018, 1021, 1022, 1024, 1025, 1027, 1032, 1033};
    for (int32_t bound : bounds) {
        for (int32_t version : versions) {
            SCOPED_TRACE(testing::Message() << version << " against " << bound);
            EXPECT_EQ(V::Since(version, bound), version >= bound);
            EXPECT_EQ(V::Before(version, bound), version < bound);
            EXPECT_NE(V::Since(version, bound), V::Before(version, bound));
            EXPECT_EQ(V::Is(version, bound), version == bound);
        }
    }
    // 1018 is a boundary but not a supported version, so the bounds cannot stand in for this list.
    for (int32_t version : versions) {
        const bool supported = version == 1015 || version == 1021 || version == 1024 || version == 1027
                               || version == 1032;
        EXPECT_EQ(V::IsSupported(version), supported) << version;
    }
    static_assert(V::kR2000 == 1015 && V::kR2004 == 1018 && V::kR2007 == 1021 && V::kR2010 == 1024
                      && V::kR2013 == 1027 && V::kR2018 == 1032,
                  "version codes");
}
