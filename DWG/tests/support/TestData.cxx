/*
 * Locates the drawings folder and reads its tab-separated manifest into CorpusFile records.
 * DataDir looks at the environment and the disk anew on each call; FullPath and Manifest build on
 * its answer, and SupportedFiles filters what Manifest returns.
 */
#include "TestData.hxx"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#ifndef DWG_DEFAULT_TEST_DATA
// Resolved against the working directory of the test process.
#define DWG_DEFAULT_TEST_DATA "../shared/dwg"
#endif

namespace dwgtest {

namespace {

bool IsDir(const std::string& p)
{
    struct stat st;
    return !p.empty() && stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::string DataDir()
{
    if (const char* env = std::getenv("DWG_TEST_DATA")) {
        // A variable that is set decides alone: if it names no folder the result is empty, without
        // falling back to the default.
        return IsDir(env) ? std::string(env) : std::string();
    }
    return IsDir(DWG_DEFAULT_TEST_DATA) ? std::string(DWG_DEFAULT_TEST_DATA) : std::string();
}

std::string DataDirCandidates()
{
    if (const char* env = std::getenv("DWG_TEST_DATA")) {
        return std::string("$DWG_TEST_DATA=") + env;
    }
    return std::string(DWG_DEFAULT_TEST_DATA) + " (set DWG_TEST_DATA to change)";
}

bool InCI()
{
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

std::string FullPath(const std::string& relative)
{
    return DataDir() + "/" + relative;
}

std::vector<CorpusFile> Manifest()
{
    std::vector<CorpusFile> files;
    const std::string dir = DataDir();
    if (dir.empty()) {
        return files;
    }
    std::ifstream in(dir + "/MANIFEST.tsv");
    std::string line;
    std::getline(in, line); // column names
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        CorpusFile f;
        std::string maintenance, size, repository, sourcePath, licence;
        // A row needs its first four columns to count; a blank or shorter line is passed over.
        if (std::getline(fields, f.path, '\t') && std::getline(fields, f.version, '\t')
            && std::getline(fields, maintenance, '\t') && std::getline(fields, size, '\t')) {
            f.maintenance = std::atoi(maintenance.c_str());
            f.size = std::atoll(size.c_str());
            // The later columns are optional. A row that stops early is still added, with empty
            // notes.
            if (std::getline(fields, repository, '\t') && std::getline(fields, sourcePath, '\t')
                && std::getline(fields, licence, '\t')) {
                std::getline(fields, f.notes, '\t');
            }
            files.push_back(f);
        }
    }
    return files;
}

std::vector<CorpusFile> SupportedFiles()
{
    std::vector<CorpusFile> out;
    for (const auto& f : Manifest()) {
        // Versions are matched exactly, so a file marked AC1018, for one, is left out.
        if (f.version == "AC1015" || f.version == "AC1021" || f.version == "AC1024" || f.version == "AC1027"
            || f.version == "AC1032") {
            out.push_back(f);
        }
    }
    return out;
}

} // namespace dwgtest
