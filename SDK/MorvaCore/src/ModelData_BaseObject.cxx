/*
 * Forwards the name to the shared implementation; without one, reading gives an empty string and
 * setting does nothing.
 */
#include "ModelData_BaseObject.hxx"

namespace morva {

ModelData_BaseObjectImpl::~ModelData_BaseObjectImpl() = default;

ModelData_BaseObject::~ModelData_BaseObject() = default;

Base_UTF16String ModelData_BaseObject::Name() const
{
    return myImpl ? myImpl->Name() : Base_UTF16String();
}

void ModelData_BaseObject::SetName(const Base_UTF16String& name)
{
    if (myImpl) {
        myImpl->SetName(name);
    }
}

} // namespace morva
