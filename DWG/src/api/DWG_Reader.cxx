#include "DWG_Reader.hxx"

#include <new>

#include <ACISBase_Helper.hxx>
#include <Base_Memory.hxx>

#include "DWGImpl_Reader.hxx"

namespace morva {

namespace {

internal::DWGImpl_Reader* MakeImpl()
{
    void* block = morva_malloc(sizeof(internal::DWGImpl_Reader));
    if (!block) {
        throw std::bad_alloc();
    }
    internal::DWGImpl_Reader* impl = nullptr;
    try {
        impl = new (block) internal::DWGImpl_Reader();
        ACISBase_Helper::InitStatic();
        return impl;
    } catch (...) {
        if (impl) {
            impl->~DWGImpl_Reader();
        }
        morva_free(block);
        throw;
    }
}

internal::DWGImpl_Reader& Impl(const Base_Reader& reader)
{
    return *static_cast<internal::DWGImpl_Reader*>(reader.Private());
}

} // namespace

DWG_Reader::DWG_Reader() : Base_Reader(MakeImpl()) {}

DWG_Reader::~DWG_Reader() = default;

const DWG_ReaderParameters& DWG_Reader::Parameters() const
{
    return Impl(*this).Parameters();
}

DWG_ReaderParameters& DWG_Reader::Parameters()
{
    return Impl(*this).Parameters();
}

} // namespace morva
