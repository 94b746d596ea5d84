#include "DWGTest_Pipeline.hxx"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <unistd.h>

#include <BaseError_UnsupportedVersion.hxx>
#include <Base_Memory.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include "DWGBase_Exception.hxx"
#include "DWGImpl_Reader.hxx"
#include "DWGRM_Parser.hxx"

namespace dwgtest {

using namespace morva;
using namespace morva::internal;

namespace {

// Asks every part once for both of its representations, which runs the
// lazy builds.
class BuildEveryPart : public ModelData_Model::VoidElementVisitor
{
public:
    bool VisitEnterAssembly(const ModelData_Assembly& assembly) override
    {
        return mySeen.insert(assembly.Impl()).second;
    }

    void VisitPart(const ModelData_Part& part) override
    {
        if (!mySeen.insert(part.Impl()).second) {
            return;
        }
        if (const ModelData_BRepRepresentation brep = part.BRepRepresentation(); !brep.IsNull()) {
            brep.Get();
        }
        if (const ModelData_PolyRepresentation poly = part.PolyRepresentation(); !poly.IsNull()) {
            poly.Get();
        }
    }

private:
    std::set<const void*> mySeen;
};

// The reader opens files by name: every run writes its bytes to one file of
// this process, removed at exit. The file owns its name, so the name outlives
// nothing that removes it.
class InputFile
{
public:
    InputFile()
    {
        char name[] = "/tmp/dwg_pipeline_XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) {
            std::abort();
        }
        close(fd);
        myPath = name;
    }
    ~InputFile() { std::remove(myPath.c_str()); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    const std::string& Path() const noexcept { return myPath; }

private:
    std::string myPath;
};

const std::string& InputPath()
{
    static const InputFile file;
    return file.Path();
}

// A line "Name:   N kB" of the process's status, in bytes; 0 when the system
// gives none.
std::size_t StatusBytes(const char* name)
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) {
        return 0;
    }
    std::size_t bytes = 0;
    char line[256];
    const std::size_t length = std::strlen(name);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
            bytes = std::strtoull(line + length + 1, nullptr, 10) * 1024;
            break;
        }
    }
    std::fclose(status);
    return bytes;
}

// Starts the process's peak of resident memory anew from what it holds now;
// false when the system cannot.
bool ResetResidentPeak()
{
    FILE* refs = std::fopen("/proc/self/clear_refs", "w");
    if (!refs) {
        return false;
    }
    const bool reset = std::fputs("5", refs) >= 0;
    return std::fclose(refs) == 0 && reset;
}

// Time and peak memory of what runs between construction and Finish.
class Measure
{
public:
    Measure() : myBefore(Base_MemoryStatistics::CurrentBytes())
    {
        Base_MemoryStatistics::ResetPeak();
        myResidentMeasured = ResetResidentPeak();
        myResidentBefore = StatusBytes("VmRSS");
        myStart = std::chrono::steady_clock::now();
    }
    void Finish(DWGTest_Run& run) const
    {
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - myStart).count();
        const std::size_t peak = Base_MemoryStatistics::PeakBytes();
        run.peakBytes = peak > myBefore ? peak - myBefore : 0;
        const std::size_t resident = myResidentMeasured ? StatusBytes("VmHWM") : 0;
        run.peakResidentBytes = resident > myResidentBefore ? resident - myResidentBefore : 0;
    }

private:
    std::size_t myBefore;
    bool myResidentMeasured = false;
    std::size_t myResidentBefore = 0;
    std::chrono::steady_clock::time_point myStart;
};

} // namespace

DWGTest_Run DWGTest_MeasureRead(const std::vector<uint8_t>& bytes)
{
    auto copy = std::make_shared<std::vector<uint8_t>>(bytes);
    const DWGRD_FileView view{copy->data(), copy->data() + copy->size(), copy};
    DWGTest_Run run;
    const Measure measure;
    Base_ProgressStatus status;
    try {
        run.model = DWGRM_Parser::ParseView(status, view);
        run.outcome = run.model ? DWGTest_Run::Outcome::Model : DWGTest_Run::Outcome::NoModel;
    } catch (const DWGBase_Exception&) {
        run.outcome = DWGTest_Run::Outcome::NoModel;
    } catch (const BaseError_UnsupportedVersion&) {
        run.outcome = DWGTest_Run::Outcome::Refused;
    }
    measure.Finish(run);
    return run;
}

DWGTest_Run DWGTest_RunPipeline(const std::vector<uint8_t>& bytes, bool readDrawing)
{
    DWGTest_Run run;
    const std::string& path = InputPath();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return run;
    }
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::fclose(file);
    if (!written) {
        return run;
    }
    const Measure measure;
    {
        DWGImpl_Reader reader;
        reader.Parameters().SetReadDrawing(readDrawing);
        try {
            if (reader.ReadFile(Base_UTF16String(path))) {
                run.outcome = DWGTest_Run::Outcome::Model;
                run.model = reader.Model();
                ModelData_Model model;
                run.transferred = reader.Transfer(model);
                run.drawing = model.Drawing();
                if (run.transferred) {
                    BuildEveryPart builder;
                    model.Accept(builder);
                }
            }
        } catch (const BaseError_UnsupportedVersion&) {
            run.outcome = DWGTest_Run::Outcome::Refused;
        }
    }
    measure.Finish(run);
    return run;
}

} // namespace dwgtest
