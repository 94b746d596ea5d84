// Libraries loaded when first needed: found beside the library that asks,
// their entry points, and a library or an entry point that is not there.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Base_LazyLibrary.hxx"
#include "Base_Logger.hxx"
#include "LogRecords.hxx"

namespace morva {
namespace {

// An address inside the test program, which the build puts beside the SDK's
// libraries.
const char theAnchor = 0;

TEST(Base_LazyLibraryTest, TheLibraryBesideIsLoadedOnceForEveryThreadThatAsks)
{
    Base_LazyLibrary library("libMorvaCoreBRep.so", &theAnchor);
    std::vector<void*> found(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < found.size(); ++i) {
        threads.emplace_back([&, i] { found[i] = library.Symbol("MorvaCoreBRep_Transform"); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    ASSERT_NE(found[0], nullptr) << library.Error();
    for (void* symbol : found) {
        EXPECT_EQ(symbol, found[0]);
    }
    EXPECT_TRUE(library.Error().empty());
}

TEST(Base_LazyLibraryTest, AMissingLibraryOrEntryPointGivesNullAndIsLoggedOnce)
{
    LogRecords log;
    Base_LazyLibrary missing("libMorvaNoSuchLibrary.so", &theAnchor);
    EXPECT_EQ(missing.Symbol("Anything"), nullptr);
    EXPECT_EQ(missing.Symbol("Anything"), nullptr);
    EXPECT_NE(missing.Error().find("libMorvaNoSuchLibrary.so"), std::string::npos) << missing.Error();
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_EQ(log.records[0].level, Base_Logger::Error);
    EXPECT_NE(log.records[0].message.find("libMorvaNoSuchLibrary.so"), std::string::npos);
    EXPECT_NE(log.records[0].message.find("B-rep"), std::string::npos);

    Base_LazyLibrary present("libMorvaCoreBRep.so", &theAnchor);
    EXPECT_EQ(present.Symbol("MorvaCoreBRep_NoSuchEntry"), nullptr);
    EXPECT_NE(present.Error().find("MorvaCoreBRep_NoSuchEntry"), std::string::npos) << present.Error();
    EXPECT_NE(present.Symbol("MorvaCoreBRep_ShellFromPolygons"), nullptr);
    EXPECT_EQ(log.records.size(), 2u);
}

#if !DWG_SANITIZED
// Bound to its own dependencies first, as a program that replaces none of
// the runtime's functions may ask (the sanitizers' runtime refuses it).
TEST(Base_LazyLibraryTest, ALibraryBoundToItsOwnDependenciesFirstServesTheSameEntryPoints)
{
    Base_LazyLibrary library("libMorvaCoreBRep.so", &theAnchor);
    library.SetOwnBindingsFirst(true);
    void* symbol = library.Symbol("MorvaCoreBRep_Transform");
    ASSERT_NE(symbol, nullptr) << library.Error();
    Base_LazyLibrary again("libMorvaCoreBRep.so", &theAnchor);
    EXPECT_EQ(again.Symbol("MorvaCoreBRep_Transform"), symbol);
}
#endif

} // namespace
} // namespace morva
