// The DWG reader's settings, and their archive form.
#pragma once

#include <Base_ReaderParametersImpl.hxx>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/extended_type_info_typeid.hpp>
#include <boost/serialization/singleton.hpp>
#include <boost/serialization/void_cast.hpp>

#include "DWG_Export.hxx"

namespace morva::internal {

//! The DWG reader's settings: exactly those of the SDK base. Archived as
//! the base, the class adding nothing.
class DWGImpl_ReaderParameters : public Base_ReaderParametersImpl
{
public:
    DWGImpl_ReaderParameters() = default;
    DWGImpl_ReaderParameters(const DWGImpl_ReaderParameters&) = default;
    DWGImpl_ReaderParameters& operator=(const DWGImpl_ReaderParameters&) = default;
    ~DWGImpl_ReaderParameters() override;

    template <typename Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar& boost::serialization::base_object<Base_ReaderParametersImpl>(*this);
    }
};

} // namespace morva::internal

// The archive's type tag and Boost's key of the class: one fixed text,
// whatever name the compiler's type information would give.
BOOST_CLASS_EXPORT_KEY2(morva::internal::DWGImpl_ReaderParameters, "class morva::internal::DWGImpl_ReaderParameters")

// The serializers of the class are singletons defined once, in
// DWGImpl_ReaderParameters.cxx, and exported from the shared library, so a
// host that archives the parameters uses the library's own.
namespace morva::internal::DWGImpl_ReaderParametersArchive {
using OSerializer = boost::archive::detail::oserializer<boost::archive::binary_oarchive, DWGImpl_ReaderParameters>;
using ISerializer = boost::archive::detail::iserializer<boost::archive::binary_iarchive, DWGImpl_ReaderParameters>;
using PointerOSerializer =
    boost::archive::detail::pointer_oserializer<boost::archive::binary_oarchive, DWGImpl_ReaderParameters>;
using PointerISerializer =
    boost::archive::detail::pointer_iserializer<boost::archive::binary_iarchive, DWGImpl_ReaderParameters>;
using TypeInfo = boost::serialization::extended_type_info_typeid<DWGImpl_ReaderParameters>;
using VoidCaster = boost::serialization::void_cast_detail::void_caster_primitive<DWGImpl_ReaderParameters,
                                                                                 Base_ReaderParametersImpl>;
} // namespace morva::internal::DWGImpl_ReaderParametersArchive

extern template class MORVADWG_EXPORT
    boost::serialization::singleton<morva::internal::DWGImpl_ReaderParametersArchive::OSerializer>;
extern template class MORVADWG_EXPORT
    boost::serialization::singleton<morva::internal::DWGImpl_ReaderParametersArchive::ISerializer>;
extern template class MORVADWG_EXPORT
    boost::serialization::singleton<morva::internal::DWGImpl_ReaderParametersArchive::PointerOSerializer>;
extern template class MORVADWG_EXPORT
    boost::serialization::singleton<morva::internal::DWGImpl_ReaderParametersArchive::PointerISerializer>;
extern template class MORVADWG_EXPORT
    boost::serialization::singleton<morva::internal::DWGImpl_ReaderParametersArchive::TypeInfo>;
extern template class MORVADWG_EXPORT
    boost::serialization::singleton<morva::internal::DWGImpl_ReaderParametersArchive::VoidCaster>;
