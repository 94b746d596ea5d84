#include "DWGImpl_ReaderParameters.hxx"

namespace morva::internal {

DWGImpl_ReaderParameters::~DWGImpl_ReaderParameters() = default;

namespace {

// The relation to the base is registered when the library loads, so that
// Boost can cast between the two in archives of either.
const boost::serialization::void_cast_detail::void_caster& theBaseRelation =
    boost::serialization::void_cast_register<DWGImpl_ReaderParameters, Base_ReaderParametersImpl>();

} // namespace

} // namespace morva::internal

BOOST_CLASS_EXPORT_IMPLEMENT(morva::internal::DWGImpl_ReaderParameters)

template class boost::serialization::singleton<morva::internal::DWGImpl_ReaderParametersArchive::OSerializer>;
template class boost::serialization::singleton<morva::internal::DWGImpl_ReaderParametersArchive::ISerializer>;
template class boost::serialization::singleton<morva::internal::DWGImpl_ReaderParametersArchive::PointerOSerializer>;
template class boost::serialization::singleton<morva::internal::DWGImpl_ReaderParametersArchive::PointerISerializer>;
template class boost::serialization::singleton<morva::internal::DWGImpl_ReaderParametersArchive::TypeInfo>;
template class boost::serialization::singleton<morva::internal::DWGImpl_ReaderParametersArchive::VoidCaster>;
