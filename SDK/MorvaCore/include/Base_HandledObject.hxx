// Reference-counted object of the core library. An object starts with a
// count of one; the last release calls Delete.
#pragma once

#include <atomic>
#include <cstdint>
#include <new>
#include <utility>

#include "Base_Macros.hxx"
#include "Base_Memory.hxx"
#include "Base_NoCopy.hxx"

namespace morva {

class MORVACORE_EXPORT Base_HandledObject : public Base_NoCopy, public Base_NoAssignment
{
public:
    Base_HandledObject() noexcept : myCount(1) {}
    virtual ~Base_HandledObject();

    //! Destroys the object and releases its memory. The default assumes the
    //! object was made by Base_MakeHandled (morva_malloc).
    virtual void Delete();

    void IncrementRef() const noexcept { myCount.fetch_add(1, std::memory_order_relaxed); }
    //! Drops one reference; calls Delete when it was the last.
    void DecrementRef() const
    {
        if (myCount.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            const_cast<Base_HandledObject*>(this)->Delete();
        }
    }
    uint32_t RefCount() const noexcept { return myCount.load(std::memory_order_relaxed); }

private:
    mutable std::atomic<uint32_t> myCount;
};

//! Counted handle: copying increments, destruction decrements.
template <typename T>
class Base_Handle
{
public:
    Base_Handle() noexcept = default;
    //! Shares p: takes one more reference.
    explicit Base_Handle(T* p) noexcept : myPtr(p)
    {
        if (myPtr) {
            myPtr->IncrementRef();
        }
    }
    //! Takes over the reference that p already carries (a new object's first).
    static Base_Handle Adopt(T* p) noexcept
    {
        Base_Handle h;
        h.myPtr = p;
        return h;
    }

    Base_Handle(const Base_Handle& other) noexcept : Base_Handle(other.myPtr) {}
    Base_Handle(Base_Handle&& other) noexcept : myPtr(other.myPtr) { other.myPtr = nullptr; }
    template <typename U>
    Base_Handle(const Base_Handle<U>& other) noexcept : Base_Handle(other.get())
    {
    }
    template <typename U>
    Base_Handle(Base_Handle<U>&& other) noexcept : myPtr(other.release())
    {
    }
    ~Base_Handle() { reset(); }

    Base_Handle& operator=(Base_Handle other) noexcept
    {
        std::swap(myPtr, other.myPtr);
        return *this;
    }

    void reset()
    {
        T* p = myPtr;
        myPtr = nullptr;
        if (p) {
            p->DecrementRef();
        }
    }
    //! Gives up the reference without releasing it.
    T* release() noexcept
    {
        T* p = myPtr;
        myPtr = nullptr;
        return p;
    }

    T* get() const noexcept { return myPtr; }
    T* operator->() const noexcept { return myPtr; }
    T& operator*() const noexcept { return *myPtr; }
    explicit operator bool() const noexcept { return myPtr != nullptr; }
    bool IsNull() const noexcept { return myPtr == nullptr; }

private:
    T* myPtr = nullptr;
};

template <typename T, typename U>
bool operator==(const Base_Handle<T>& a, const Base_Handle<U>& b) noexcept
{
    return a.get() == b.get();
}
template <typename T, typename U>
bool operator!=(const Base_Handle<T>& a, const Base_Handle<U>& b) noexcept
{
    return a.get() != b.get();
}

//! Makes a counted object with morva_malloc; the handle holds its first reference.
template <typename T, typename... Args>
Base_Handle<T> Base_MakeHandled(Args&&... args)
{
    void* p = morva_malloc(sizeof(T));
    if (!p) {
        throw std::bad_alloc();
    }
    T* obj;
    try {
        obj = new (p) T(std::forward<Args>(args)...);
    } catch (...) {
        morva_free(p);
        throw;
    }
    return Base_Handle<T>::Adopt(obj);
}

} // namespace morva
