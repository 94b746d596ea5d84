// Read benchmark: reads each file N times with the whole parse and prints,
// per file, the best and median times, MB/s, objects/s and peak memory.
// With --sections it times the container alone instead: the file structure
// and the decoding of every section, in MB of decoded output per second.
//
//   dwg_bench [-n N] [--sections] FILE.dwg...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <vector>

#include <BaseError_UnsupportedVersion.hxx>
#include <Base_Memory.hxx>
#include <Base_ProgressStatus.hxx>

#include "DWGBase_Exception.hxx"
#include "DWGRD_FileStructure.hxx"
#include "DWGRM_Parser.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

// Linux gives ru_maxrss in kilobytes, hence the division by 1024. It is the highest value since
// the process began, so the figure for a later file also covers the files before it.
double PeakRssMB()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Maps the file, builds its structure and decodes every section; returns
// the decoded bytes.
std::size_t LoadAllSections(const std::string& file)
{
    const DWGRD_FileView view = DWGRD_MapFile(Base_UTF16String(file));
    // The version code is read from the view first, since the structure reader needs it to know
    // the layout.
    DWGRD_FileStructure structure = DWGRD_ReadFileStructure(view, DWGRM_Parser::ReadVersionCode(view));
    std::size_t decoded = 0;
    for (const auto& section : structure.sections.Sections()) {
        Base_ProgressStatus status;
        // Asking for the bytes is what makes the section decode; only their size is kept for the
        // throughput figure.
        decoded += section->data.Bytes(status).Size();
    }
    return decoded;
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    bool sections = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-n" && i + 1 < argc) {
            // Text that is not a number becomes 0 in atoi and is raised to 1, so at least one run
            // takes place and the median below has an element to read.
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--sections") {
            sections = true;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: dwg_bench [-n N] [--sections] FILE.dwg...\n");
        return 2;
    }
    int failures = 0;
    for (const auto& file : files) {
        std::vector<double> times;
        std::vector<double> decoding; // structure and every section's pages
        std::vector<double> loop;     // the object loop
        std::vector<double> rest;     // small sections, data storage, model
        std::size_t objects = 0;
        std::size_t bytes = 0;
        std::size_t peakHeap = 0;
        bool ok = true;
        // The first failure ends the runs of this file, but the remaining files are still
        // measured.
        for (int r = 0; r < runs && ok; ++r) {
            // The peak is reset before each run and the bytes already in use are subtracted
            // afterwards, so the heap figure is what this run added.
            Base_MemoryStatistics::ResetPeak();
            const std::size_t heapBefore = Base_MemoryStatistics::CurrentBytes();
            Base_ProgressStatus status;
            const auto start = std::chrono::steady_clock::now();
            try {
                if (sections) {
                    bytes = LoadAllSections(file);
                    times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
                    peakHeap = std::max(peakHeap, Base_MemoryStatistics::PeakBytes() - heapBefore);
                    // This mode has recorded its time and peak already; continuing here skips the
                    // common recording below, which would count the run twice.
                    continue;
                }
                // Mapping the file happens after the clock has started and is part of the measured
                // time.
                const DWGRD_FileView view = DWGRD_MapFile(Base_UTF16String(file));
                bytes = view.Size();
                auto model = DWGRM_Parser::ParseView(status, view);
                objects = model ? model->objects.size() : 0;
                if (model) {
                    const auto& t = model->report.timing;
                    // The parser's own timings are grouped into three parts. They are added only
                    // when a model came back, so these lists can be shorter than the list of total
                    // times.
                    decoding.push_back(t.structure + t.objectsSection);
                    loop.push_back(t.objectLoop);
                    rest.push_back(t.smallSections + t.dataStorage + t.model);
                }
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s: %s\n", file.c_str(), e.what());
                ok = false;
            }
            // The view and the model went out of scope with the try block, so the time includes
            // destroying them.
            times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            peakHeap = std::max(peakHeap, Base_MemoryStatistics::PeakBytes() - heapBefore);
        }
        if (!ok) {
            ++failures;
            continue;
        }
        std::sort(times.begin(), times.end());
        const double best = times.front();
        // The upper middle element: index 2 of 5 runs, and also index 2 of 4 runs, without
        // averaging.
        const double median = times[times.size() / 2];
        if (sections) {
            std::printf("%s: %d runs, sections: best %.2f ms, median %.2f ms, %.1f MB decoded, %.1f MB/s decoded "
                        "(median), peak heap %.1f MB\n",
                        file.c_str(), runs, best * 1e3, median * 1e3, bytes / 1e6, bytes / 1e6 / median,
                        peakHeap / 1e6);
            continue;
        }
        // Takes the list by value, so sorting leaves the caller's list in its order, and gives 0
        // when no run delivered timings.
        auto medianOf = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v.empty() ? 0.0 : v[v.size() / 2];
        };
        std::printf("%s: %d runs, best %.2f ms, median %.2f ms, %.1f MB/s, %.0f objects/s (%zu objects), "
                    "peak heap %.1f MB, peak RSS %.1f MB; median split: section decoding %.2f ms, object loop "
                    "%.2f ms, small sections, data storage and model %.2f ms\n",
                    file.c_str(), runs, best * 1e3, median * 1e3, bytes / 1e6 / median, objects / median, objects,
                    peakHeap / 1e6, PeakRssMB(), medianOf(decoding) * 1e3, medianOf(loop) * 1e3,
                    medianOf(rest) * 1e3);
    }
    // The exit code is 1 when at least one file failed, while 2 is kept for a command line without
    // files.
    return failures ? 1 : 0;
}
