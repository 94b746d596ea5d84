// Base of the SDK's model objects (parts, assemblies, instances, drawings and
// their elements): a counted handle to a shared implementation object, with
// a name. Copies share one object; a default-constructed handle is null.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "Base_Macros.hxx"
#include "Base_UTF16String.hxx"

namespace morva {

//! The shared object behind a handle. Implementations of the concrete kinds
//! derive from it.
class MORVACORE_EXPORT ModelData_BaseObjectImpl
{
public:
    virtual ~ModelData_BaseObjectImpl();

    const Base_UTF16String& Name() const noexcept { return myName; }
    void SetName(const Base_UTF16String& name) { myName = name; }

private:
    Base_UTF16String myName;
};

class MORVACORE_EXPORT ModelData_BaseObject
{
public:
    ModelData_BaseObject() = default;
    explicit ModelData_BaseObject(std::shared_ptr<ModelData_BaseObjectImpl> impl) : myImpl(std::move(impl)) {}
    virtual ~ModelData_BaseObject();

    bool IsNull() const noexcept { return !myImpl; }
    void Nullify() noexcept { myImpl.reset(); }

    //! The name; empty for a null object.
    Base_UTF16String Name() const;
    //! Does nothing on a null object.
    void SetName(const Base_UTF16String& name);

    //! The shared object; null for a null handle.
    ModelData_BaseObjectImpl* Impl() const noexcept { return myImpl.get(); }
    const std::shared_ptr<ModelData_BaseObjectImpl>& SharedImpl() const noexcept { return myImpl; }

    //! The implementation as the given kind, or null when it is another kind.
    template <typename T>
    T* ImplAs() const noexcept
    {
        return dynamic_cast<T*>(myImpl.get());
    }

    //! Identity: two handles are equal when they share one object.
    bool operator==(const ModelData_BaseObject& other) const noexcept { return myImpl == other.myImpl; }
    bool operator!=(const ModelData_BaseObject& other) const noexcept { return myImpl != other.myImpl; }

protected:
    void SetImpl(std::shared_ptr<ModelData_BaseObjectImpl> impl) noexcept { myImpl = std::move(impl); }

private:
    std::shared_ptr<ModelData_BaseObjectImpl> myImpl;
};

//! Hash of a handle by the identity of its object.
struct MORVACORE_EXPORT Base_HandleHash
{
    std::size_t operator()(const ModelData_BaseObject& object) const noexcept
    {
        return std::hash<const void*>()(object.Impl());
    }
};

} // namespace morva
