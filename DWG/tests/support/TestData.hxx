// Where the real drawings are, for the tests that read them.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace dwgtest {

//! The drawings folder: $DWG_TEST_DATA, else ../shared/dwg beside the
//! project. Empty when neither exists.
std::string DataDir();
//! Where DataDir looked, for messages.
std::string DataDirCandidates();
//! Whether this run is CI's (CI=true), where missing data is a failure.
bool InCI();

struct CorpusFile
{
    std::string path;     //!< relative to DataDir
    std::string version;  //!< AC10xx
    int maintenance;
    long long size;
    std::string notes;    //!< the manifest's notes column
};
//! Every file of the manifest, in its order.
std::vector<CorpusFile> Manifest();
//! The manifest's files of the versions this reader reads.
std::vector<CorpusFile> SupportedFiles();
std::string FullPath(const std::string& relative);

} // namespace dwgtest

//! Skips the test (fails it in CI) when the drawings folder is missing.
#define DWGTEST_REQUIRE_DATA()                                                                           \
    do {                                                                                                 \
        if (::dwgtest::DataDir().empty()) {                                                              \
            if (::dwgtest::InCI()) {                                                                     \
                FAIL() << "DWG test data not found; looked in " << ::dwgtest::DataDirCandidates();       \
            }                                                                                            \
            GTEST_SKIP() << "DWG test data not found; looked in " << ::dwgtest::DataDirCandidates();     \
        }                                                                                                \
    } while (0)
