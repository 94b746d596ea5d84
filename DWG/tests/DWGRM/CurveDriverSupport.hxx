// Helpers of the curve, polyline and mesh driver tests: the common data that
// precedes a type's own fields, and a read of one built object through the
// driver the registries give for its type.
#pragma once

#include <cstdint>
#include <string>

#include <Base_HandledObject.hxx>

#include "DWGRM_BaseDriver.hxx"
#include "DWGRM_HandleMap.hxx"
#include "DWGRM_Version.hxx"
#include "DWGTest_ObjectImage.hxx"

namespace dwgtest {
// The helpers of each family of driver tests have names of their own, so
// that no two test files define one function differently.
inline namespace curves {

//! Every version this reader reads.
constexpr int32_t kAllVersions[] = {morva::internal::DWGRM_Version::kR2000, morva::internal::DWGRM_Version::kR2007,
                                    morva::internal::DWGRM_Version::kR2010, morva::internal::DWGRM_Version::kR2013,
                                    morva::internal::DWGRM_Version::kR2018};

//! The data an entity's own fields follow: no extended data, no graphics, a
//! model-space entity on the given layer with every optional part left out.
void WriteEntityPrelude(DWGTest_ObjectImage& image, uint64_t layerHandle = 0);
//! The same for a non-entity object: no extended data, an owner, no
//! reactors; R2000 stores an (empty) extension-dictionary handle, later
//! versions say there is none.
void WriteObjectPrelude(DWGTest_ObjectImage& image, uint64_t ownerHandle = 0);

//! One object read by a driver, with where its streams stopped.
struct DriverRun
{
    morva::Base_Handle<morva::internal::DWGSchema_Object> object;
    morva::internal::DWGRM_ReadOutcome outcome;
    //! The data stream stopped at its last bit and the handle stream within
    //! its padding, with no read past either.
    bool Exact() const;
    //! A read went past a stream's end or a count was refused.
    bool Overrun() const { return outcome.overrun; }
    template <typename T>
    const T& As() const
    {
        return dynamic_cast<const T&>(*object);
    }
};

//! Builds the image and reads it with the fixed-type driver of its type;
//! objects is the handle map the references resolve in. An R2000 range of
//! owned entities gets those of objects that say they belong to the object.
DriverRun ReadFixedType(const DWGTest_ObjectImage& image, uint16_t type,
                        const morva::internal::DWGRM_HandleMap& objects = {});
//! The same with the driver registered for a custom class name.
DriverRun ReadCustomClass(const DWGTest_ObjectImage& image, const std::string& className,
                          const morva::internal::DWGRM_HandleMap& objects = {});
//! The same with a given driver.
DriverRun ReadWith(const morva::internal::DWGRM_BaseDriver& driver, const DWGTest_ObjectImage& image,
                   const morva::internal::DWGRM_HandleMap& objects);

//! Adds an empty object of class T under a handle and returns it.
template <typename T>
T& AddObject(morva::internal::DWGRM_HandleMap& objects, uint64_t handle)
{
    morva::Base_Handle<T> object = morva::Base_MakeHandled<T>();
    object->handle = handle;
    T& ref = *object;
    objects.emplace(handle, morva::Base_Handle<morva::internal::DWGSchema_BaseEntity>(object));
    return ref;
}

} // namespace curves
} // namespace dwgtest
