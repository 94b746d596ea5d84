// Loading the reader parameters from an archive, from bytes.
#include <cstddef>
#include <cstdint>

#include <boost/archive/archive_exception.hpp>

#include "FuzzQuietLog.hxx"
#include "DWGExport_ConverterExportedFactory.hxx"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    morva::internal::DWGExport_ConverterExportedFactory factory;
    try {
        factory.LoadReaderParameters(data, size);
    } catch (const boost::archive::archive_exception&) {
    }
    return 0;
}
