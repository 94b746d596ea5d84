/*
 * Defines the plug-in factory's constructor and destructor and the C function that creates it.
 */
#include "DWGExport_ConverterExportedFactory.hxx"

namespace morva::internal {

DWGExport_ConverterExportedFactory::DWGExport_ConverterExportedFactory() = default;
DWGExport_ConverterExportedFactory::~DWGExport_ConverterExportedFactory() = default;

} // namespace morva::internal

// C linkage keeps the name unmangled, so it can be looked up by this exact text.
extern "C" morva::Base_ConverterExportedFactory* CreateConverterFactory()
{
    return new morva::internal::DWGExport_ConverterExportedFactory();
}
