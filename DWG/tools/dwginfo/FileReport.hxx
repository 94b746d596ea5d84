// What dwginfo learnt about one file, and the two ways it prints it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DWGBase_Model.hxx"
#include "DrawingReport.hxx"
#include "ProductReport.hxx"

namespace dwginfo {

struct Options
{
    bool json = false;
    //! Objects to print whole (--object HANDLE).
    std::vector<uint64_t> objects;
    bool sections = false; //!< load every section and list it
    bool model = false;    //!< transfer into a model and print its product structure
    bool drawing = false;  //!< transfer with the drawing and print the drawing
};

//! One section of the file's container, loaded.
struct SectionReport
{
    std::string name;
    uint64_t size = 0;  //!< decoded bytes
    uint64_t pages = 0; //!< pages the section is made of
};

struct FileReport
{
    std::string file;
    bool mapped = false;
    std::string version;
    int versionCode = 0;
    int maintenance = -1;

    bool ok = false;
    std::string error;
    bool unsupported = false;
    std::string unsupportedVersion;
    std::vector<std::pair<std::string, std::string>> supportedRanges;
    double seconds = 0.0;

    //! With --sections: every section in the order of the file's map, or
    //! the error that stopped the container from being read.
    std::vector<SectionReport> sections;
    std::string sectionsError;

    std::shared_ptr<morva::internal::DWGBase_Model> model;
    //! With --model or --drawing: the reader and the model it transferred
    //! into, released with the report (or left to the process's end).
    std::shared_ptr<void> transfer;
    //! With --model: the product structure of the transfer.
    std::optional<ProductReport> product;
    //! With --drawing: the drawing of the transfer.
    std::optional<DrawingReport> drawing;
};

void WriteJson(const FileReport& report, const Options& options, std::string& out);
void WriteText(const FileReport& report, const Options& options, std::string& out);

} // namespace dwginfo
