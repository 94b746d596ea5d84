// The plug-in factory of the DWG reader, and the C function through which
// the SDK obtains it.
#pragma once

#include <Base_ReaderExportedFactory.hxx>

#include "DWGBase_FileFormatRecognizer.hxx"
#include "DWGImpl_ReaderParameters.hxx"
#include "DWG_Export.hxx"
#include "DWG_Reader.hxx"
#include "DWG_ReaderParameters.hxx"

namespace morva::internal {

//! Recognizes ".dwg" files, creates DWG readers that share the factory's
//! parameters and archives those parameters. There is no writer.
class DWGExport_ConverterExportedFactory final
    : public Base_ReaderExportedFactory<DWG_Reader, DWG_ReaderParameters, DWGImpl_ReaderParameters,
                                        DWGBase_FileFormatRecognizer>
{
public:
    DWGExport_ConverterExportedFactory();
    ~DWGExport_ConverterExportedFactory() override;
};

} // namespace morva::internal

//! A new factory with default parameters, in the SDK's memory; the caller
//! owns it and deletes it through its virtual destructor.
extern "C" MORVADWG_EXPORT morva::Base_ConverterExportedFactory* CreateConverterFactory();
