// The reader's whole pipeline on a file's bytes, measured: the read, the
// transfer into the SDK's model with the drawing, and the build of every
// part's representations. Tests of hostile files and the fuzz targets run
// it; it uses no test framework.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <ModelData_Drawing.hxx>

#include "DWGBase_Model.hxx"

namespace dwgtest {

struct DWGTest_Run
{
    enum class Outcome { Model, NoModel, Refused };
    Outcome outcome = Outcome::NoModel;
    bool transferred = false;
    double seconds = 0.0;
    //! Peak of what was held through the SDK's allocator, above what was held
    //! before the run.
    std::size_t peakBytes = 0;
    //! Peak of the process's resident memory, above what it held before the
    //! run: everything the run allocated (Open CASCADE's and the standard
    //! library's memory too) and the file's pages. 0 where the system cannot
    //! restart the peak.
    std::size_t peakResidentBytes = 0;
    //! The parsed model of a read that gave one.
    std::shared_ptr<morva::internal::DWGBase_Model> model;
    //! The drawing of a transfer that made one.
    morva::ModelData_Drawing drawing{nullptr};
};

//! The most memory a read or transfer of a file of this size may take, as
//! the tests of damaged and hostile files measure it: 64 MB plus eight times
//! the file's size.
constexpr std::size_t DWGTest_MemoryBound(std::size_t fileSize)
{
    return (std::size_t(64) << 20) + 8 * fileSize;
}

//! Parses the bytes in memory. The library's exception gives no model, a
//! refused version Refused; any other exception passes.
DWGTest_Run DWGTest_MeasureRead(const std::vector<uint8_t>& bytes);

//! Reads the bytes as a file through the reader, transfers them (with the
//! drawing when asked) and asks every part for its representations. Only a
//! refused version is caught; any other exception passes.
DWGTest_Run DWGTest_RunPipeline(const std::vector<uint8_t>& bytes, bool readDrawing = true);

} // namespace dwgtest
