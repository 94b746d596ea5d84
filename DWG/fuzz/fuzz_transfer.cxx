// The whole pipeline from bytes: the read, the transfer into the SDK's model
// with the drawing, and the build of every part's representation.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <unistd.h>

#include <BaseError_UnsupportedVersion.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include "FuzzQuietLog.hxx"
#include "DWGImpl_Reader.hxx"

namespace {

using namespace morva;
using namespace morva::internal;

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

// The reader opens files by name: each input is written to one file of
// this process.
const std::string& InputPath()
{
    static const std::string path = [] {
        char name[] = "/tmp/fuzz_transfer_XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) {
            std::abort();
        }
        close(fd);
        return std::string(name);
    }();
    return path;
}

struct RemoveAtExit
{
    ~RemoveAtExit() { std::remove(InputPath().c_str()); }
} removeAtExit;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& path = InputPath();
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
        std::fclose(file);
        if (!written) {
            return 0;
        }
    } else {
        return 0;
    }
    DWGImpl_Reader reader;
    reader.Parameters().SetReadDrawing(true);
    try {
        if (!reader.ReadFile(Base_UTF16String(path))) {
            return 0;
        }
    } catch (const BaseError_UnsupportedVersion&) {
        return 0;
    }
    ModelData_Model model;
    if (reader.Transfer(model)) {
        BuildEveryPart builder;
        model.Accept(builder);
    }
    return 0;
}
