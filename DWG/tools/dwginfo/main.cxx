// dwginfo: reads DWG files through the public reader and prints what they hold.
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
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <BaseError_UnsupportedVersion.hxx>
#include <Base_Logger.hxx>

#include "DWGBase_Exception.hxx"
#include "DWGImpl_Reader.hxx"
#include "DWGRD_FileStructure.hxx"
#include "DWGRM_Version.hxx"
#include "DWGRM_Parser.hxx"
#include "DWG_Reader.hxx"
#include "FileReport.hxx"
#include "JsonWriter.hxx"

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
        DWG_Reader reader;
        report.ok = reader.ReadFile(Base_UTF16String(path));
        if (report.ok) {
            report.model = static_cast<DWGImpl_Reader*>(reader.Private())->Model();
            if (options.model || options.drawing) {
                reader.Parameters().SetReadDrawing(options.drawing);
                ModelData_Model model;
                const bool transferred = reader.Transfer(model);
                if (options.model) {
                    report.product = transferred ? dwginfo::DescribeProduct(model) : dwginfo::ProductReport();
                }
                if (options.drawing) {
                    report.drawing = dwginfo::DescribeDrawing(model.Drawing());
                }
            }
        } else {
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

} // namespace

int main(int argc, char** argv)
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

    bool allRead = true;
    for (const auto& file : files) {
        const dwginfo::FileReport report = ReadOne(file, options);
        allRead = allRead && report.ok && report.sectionsError.empty();
        std::string out;
        if (options.json) {
            dwginfo::WriteJson(report, options, out);
        } else {
            dwginfo::WriteText(report, options, out);
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
    }
    return allRead ? 0 : 1;
}
