/*
 * Pins down two notions of sameness for appearances: equality, which compares content, and IsSame,
 * which asks whether two handles lead to one object. Red() builds a new appearance on every call,
 * so equal results can't come from sharing. The repository tests rest on this: Insert takes
 * separately built equals and hands back handles to one stored object, also when several threads
 * insert at once.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "ModelData_AppearanceRepository.hxx"

namespace morva {
namespace {

ModelData_Appearance Red()
{
    return ModelData_Appearance(ModelData_Color(1.0f, 0.0f, 0.0f));
}

TEST(ModelData_AppearanceTest, EqualityIsByContent)
{
    EXPECT_EQ(Red(), Red());
    EXPECT_FALSE(Red().IsSame(Red()));
    EXPECT_EQ(ModelData_Appearance(), ModelData_Appearance());
    EXPECT_NE(Red(), ModelData_Appearance());

    ModelData_Appearance withLines = Red();
    ModelData_LineProperties dashed;
    dashed.SetPatternCode(2);
    withLines.Set(dashed);
    EXPECT_NE(withLines, Red());
    // Equal appearances must give equal hashes, or a hashed lookup would miss a stored equal.
    EXPECT_EQ(ModelData_AppearanceHash()(Red()), ModelData_AppearanceHash()(Red()));
}

TEST(ModelData_AppearanceTest, LinePropertiesGiveANullAppearanceAContent)
{
    ModelData_Appearance appearance;
    appearance.Set(ModelData_LineProperties());
    EXPECT_FALSE(appearance.IsNull());
    EXPECT_TRUE(appearance.HasLineProperties());
    ModelData_Color color;
    EXPECT_FALSE(appearance.ToColor(color));
}

TEST(ModelData_AppearanceTest, MaterialGivesItsDiffuseColour)
{
    ModelData_Material material;
    material.SetDiffuseColor(ModelData_Color(0.1f, 0.2f, 0.3f, 0.5f));
    ModelData_Color color;
    ASSERT_TRUE(ModelData_Appearance(material).ToColor(color));
    EXPECT_EQ(color, ModelData_Color(0.1f, 0.2f, 0.3f, 0.5f));
}

TEST(ModelData_AppearanceRepositoryTest, EqualAppearancesShareOneStoredObject)
{
    ModelData_AppearanceRepository repository;
    const ModelData_Appearance first = repository.Insert(Red());
    const ModelData_Appearance second = repository.Insert(Red());
    EXPECT_TRUE(first.IsSame(second));
    EXPECT_EQ(repository.Size(), 1u);
    // Null is not stored: it comes back null and the size stays 1.
    EXPECT_TRUE(repository.Insert(ModelData_Appearance()).IsNull());
    EXPECT_EQ(repository.Size(), 1u);
}

TEST(ModelData_AppearanceRepositoryTest, ConcurrentInsertsStoreOneCopy)
{
    ModelData_AppearanceRepository repository;
    std::vector<ModelData_Appearance> results(8);
    std::vector<std::thread> threads;
    // The vector keeps its size while the threads run, so each writes its own element without a
    // lock. Capturing i by value matters, as the loop goes on changing it.
    for (std::size_t i = 0; i < results.size(); ++i) {
        threads.emplace_back([&, i] { results[i] = repository.Insert(Red()); });
    }
    // Joining comes before the results are read; a std::thread destroyed while still joinable
    // would end the program.
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const ModelData_Appearance& result : results) {
        EXPECT_TRUE(result.IsSame(results[0]));
    }
    EXPECT_EQ(repository.Size(), 1u);
}

} // namespace
} // namespace morva
