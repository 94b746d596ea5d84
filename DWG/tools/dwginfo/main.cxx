// dwginfo: reads DWG files and prints what they hold.
//
//   dwginfo [--json] [--sections] [--model] [--drawing] [--object HANDLE]... FILE.dwg...
//
// --sections loads every section of the file's container and lists its
// name, decoded size and page count. --model transfers the file into a model
// and prints its product structure, after asking every part for its
// representation. --drawing transfers the file with its drawing and prints
// the drawing's layers, its sheets with their elements by kind and the
// range of the display order. --object prints every field of the
// object of that handle (decimal, or hex with 0x).
//
// Exits with 1 when any file could not be read, 2 on a usage error.
//
// These sources are built three times. dwginfo reads with the reader's parse
// job and needs only the SDK's base services and its ACIS reader. The
// transfer needs the SDK's data model and Open CASCADE, whose libraries take
// longer to load and bind than a small drawing takes to read, so the
// transfer is built apart, with DWGINFO_WITH_TRANSFER, as modules that
// dwginfo loads into its process for a run with --model or --drawing: they
// read through the public reader and transfer. A run with --model goes to
// dwginfo-transfer.so, built with DWGINFO_WITH_MODEL as well, which measures
// the B-rep shapes with Open CASCADE's modelling algorithms; a run with
// --drawing alone goes to dwginfo-drawing.so, which does not load those
// libraries. Loaded into this process, a module finds the C++ runtime, Boost
// and the SDK's base libraries loaded and bound already, where a program of
// its own would load and bind them again.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <BaseError_UnsupportedVersion.hxx>
#include <Base_Logger.hxx>

#include "DWGBase_Exception.hxx"
#include "DWGRD_FileStructure.hxx"
#include "DWGRM_Parser.hxx"
#include "DWGRM_Version.hxx"
#include "FileReport.hxx"
#include "JsonWriter.hxx"

#include <unistd.h>

#if !DWGINFO_WITH_TRANSFER
#include <dlfcn.h>
#endif

#if DWGINFO_WITH_TRANSFER
#include <ModelAlgo_Geom2d.hxx>
#include <ModelData_Model.hxx>

#include "DWGImpl_Reader.hxx"
#include "DWG_Reader.hxx"
#endif

namespace {

using namespace morva;
using namespace morva::internal;

void Usage()
{
    std::fprintf(stderr,
                 "usage: dwginfo [--json] [--sections] [--model] [--drawing] [--object HANDLE]... FILE.dwg...\n");
}

// Loads every section of the file's container, each with a status of its own.
void ReadSections(const std::string& path, dwginfo::FileReport& report)
{
    try {
        const DWGRD_FileView view = DWGRD_MapFile(Base_UTF16String(path));
        const int32_t version = DWGRM_Parser::ReadVersionCode(view);
        if (!DWGRM_Version::IsSupported(version)) {
            report.sectionsError = "version " + DWGRM_Parser::VersionName(version) + " is not supported";
            return;
        }
        DWGRD_FileStructure structure = DWGRD_ReadFileStructure(view, version);
        for (const auto& section : structure.sections.Sections()) {
            Base_ProgressStatus status;
            const DWGRD_ByteSpan bytes = section->data.Bytes(status);
            report.sections.push_back({section->name, bytes.Size(), section->data.pageCount});
        }
    } catch (const DWGBase_Exception& e) {
        report.sectionsError = e.What().ToUTF8().Std();
    }
}

#if DWGINFO_WITH_TRANSFER
// The reader and the model it transfers into, kept with the report.
struct Transfer
{
    DWG_Reader reader;
    ModelData_Model model;
};

// Reads through the public reader and, when asked, transfers.
void Read(const std::string& path, const dwginfo::Options& options, dwginfo::FileReport& report)
{
    auto transfer = std::make_shared<Transfer>();
    DWG_Reader& reader = transfer->reader;
    report.ok = reader.ReadFile(Base_UTF16String(path));
    if (!report.ok) {
        return;
    }
    report.model = static_cast<DWGImpl_Reader*>(reader.Private())->Model();
    if (options.model || options.drawing) {
        reader.Parameters().SetReadDrawing(options.drawing);
        const bool transferred = reader.Transfer(transfer->model);
#if DWGINFO_WITH_MODEL
        if (options.model) {
            report.product = transferred ? dwginfo::DescribeProduct(transfer->model) : dwginfo::ProductReport();
        }
#else
        static_cast<void>(transferred); // a drawing is described whatever the transfer gave
#endif
        if (options.drawing) {
            report.drawing = dwginfo::DescribeDrawing(transfer->model.Drawing());
        }
        report.transfer = std::move(transfer);
    }
}
#else
// Reads with the parse job that the public reader runs (it logs a file that
// cannot be decoded the same way).
void Read(const std::string& path, const dwginfo::Options&, dwginfo::FileReport& report)
{
    const Base_UTF16String fileName(path);
    Base_ProgressStatus status;
    DWGRM_Parser::ParseJob job{report.model, status, fileName};
    job();
    report.ok = report.model != nullptr;
}
#endif

// Reads one file and fills what is known of it, whatever the outcome.
dwginfo::FileReport ReadOne(const std::string& path, const dwginfo::Options& options)
{
    dwginfo::FileReport report;
    report.file = path;
    try {
        const DWGRD_FileView view = DWGRD_MapFile(Base_UTF16String(path));
        const std::size_t n = view.Size() < 6 ? view.Size() : 6;
        report.version.assign(reinterpret_cast<const char*>(view.begin), n);
        report.versionCode = DWGRM_Parser::ReadVersionCode(view);
        report.maintenance = DWGRM_Parser::ReadMaintenanceValue(view);
        report.mapped = true;
    } catch (const std::exception&) {
        // The reader reports the mapping failure itself.
    }

    std::string logged;
    auto previous = Base_Logger::GlobalInstance().SetSink([&](const Base_Logger::Record& r) {
        if (r.level >= Base_Logger::Error && logged.empty()) {
            logged = r.message;
        }
        std::fprintf(stderr, "dwginfo: %s\n", r.message.c_str());
    });

    const auto start = std::chrono::steady_clock::now();
    try {
        Read(path, options, report);
        if (!report.ok) {
            report.error = logged.empty() ? "the file could not be read" : logged;
        }
    } catch (const BaseError_UnsupportedVersion& e) {
        report.ok = false;
        report.error = e.What().ToUTF8().Std();
        report.unsupported = true;
        report.unsupportedVersion = e.Version().ToUTF8().Std();
        for (const auto& range : e.SupportedRanges()) {
            report.supportedRanges.emplace_back(range.first.ToUTF8().Std(), range.second.ToUTF8().Std());
        }
    } catch (const std::exception& e) {
        report.ok = false;
        report.error = e.what();
    }
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (options.sections) {
        ReadSections(path, report);
    }
    Base_Logger::GlobalInstance().SetSink(previous);
    return report;
}

#if !DWGINFO_WITH_TRANSFER
// How a module is loaded. Open CASCADE's libraries bind all their symbols
// when they are loaded, and the loader looks each one up in this program's
// libraries first, none of which defines it, unless the module's own come
// first (and the module names Open CASCADE's first, lowest first): with the
// drawing, the sample of R2018 then takes 44 instead of 61 million
// instructions. This program's libraries that the module needs are its own
// dependencies too, so it finds the same objects. The sanitizers' run-time
// refuses that order (it must see every allocation): built with them, the
// module's libraries come after this program's.
#if DWG_SANITIZED
constexpr int kModuleLoading = RTLD_LAZY | RTLD_LOCAL;
#else
constexpr int kModuleLoading = RTLD_LAZY | RTLD_LOCAL | RTLD_DEEPBIND;
#endif

// The module that runs the command, or null when this program does.
const char* HandoverModule(const dwginfo::Options& options)
{
    if (options.model) {
        return "dwginfo-transfer.so";
    }
    return options.drawing ? "dwginfo-drawing.so" : nullptr;
}

// Runs the whole command with the module, loaded into this process: beside
// the program in the build, in the tool's library folder where it is
// installed.
int RunWithModule(const char* module, int argc, char** argv)
{
    std::string reasons;
    std::string self(4096, '\0');
    const ssize_t size = readlink("/proc/self/exe", self.data(), self.size());
    if (size > 0 && static_cast<std::size_t>(size) < self.size()) {
        self.resize(static_cast<std::size_t>(size));
        const std::string folder = self.substr(0, self.rfind('/') + 1);
        for (const std::string& path : {folder + module, folder + DWGINFO_MODULE_DIR + "/" + module}) {
            void* handle = dlopen(path.c_str(), kModuleLoading);
            if (!handle) {
                reasons += std::string(reasons.empty() ? "" : "; ") + dlerror();
                continue;
            }
            using Entry = int (*)(int, char**);
            if (const auto entry = reinterpret_cast<Entry>(dlsym(handle, "dwginfo_main"))) {
                return entry(argc, argv);
            }
            reasons += std::string(reasons.empty() ? "" : "; ") + path + " has no entry point dwginfo_main";
        }
    } else {
        reasons = std::strerror(errno);
    }
    std::fprintf(stderr, "dwginfo: --model and --drawing need %s: %s\n", module, reasons.c_str());
    return 1;
}
#endif

// The whole command.
int Run(int argc, char** argv)
{
    dwginfo::Options options;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--json") {
            options.json = true;
        } else if (arg == "--object" && i + 1 < argc) {
            options.objects.push_back(std::strtoull(argv[++i], nullptr, 0));
        } else if (arg == "--model") {
            options.model = true;
        } else if (arg == "--drawing") {
            options.drawing = true;
        } else if (arg == "--sections") {
            options.sections = true;
        } else if (arg == "-h" || arg == "--help") {
            Usage();
            return 0;
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::fprintf(stderr, "dwginfo: unknown option %s\n", arg.c_str());
            Usage();
            return 2;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        Usage();
        return 2;
    }
#if !DWGINFO_WITH_TRANSFER
    if (const char* module = HandoverModule(options)) {
        return RunWithModule(module, argc, argv);
    }
#endif

#if DWGINFO_WITH_TRANSFER && !DWG_SANITIZED
    // The drawing's intersections, interpolations and boxes of curves load
    // Open CASCADE's geometric algorithms when first needed: bound to their
    // own dependencies first, as this module is (not with the sanitizers).
    ModelAlgo_Geom2d::SetOwnBindingsFirst(true);
#endif

    bool allRead = true;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const dwginfo::FileReport report = ReadOne(files[i], options);
        allRead = allRead && report.ok && report.sectionsError.empty();
        std::string out;
        if (options.json) {
            dwginfo::WriteJson(report, options, out);
        } else {
            dwginfo::WriteText(report, options, out);
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
#if !DWG_SANITIZED
        if (i + 1 == files.size()) {
            // The last report is out: end the process here, and let the
            // system take back the parsed model, the transfer and the mapped
            // file at once rather than free them object by object. (Built
            // with the sanitizers, the tool frees everything, so that the
            // leak checker sees it do so.)
            std::fflush(stdout);
            std::_Exit(allRead ? 0 : 1);
        }
#endif
    }
    return allRead ? 0 : 1;
}

} // namespace

#if DWGINFO_WITH_TRANSFER
// What dwginfo calls to run a command with the transfer.
extern "C" __attribute__((visibility("default"))) int dwginfo_main(int argc, char** argv)
{
    return Run(argc, argv);
}
#else
int main(int argc, char** argv)
{
    return Run(argc, argv);
}
#endif
