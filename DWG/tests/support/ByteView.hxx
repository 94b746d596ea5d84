// File views over bytes that a test builds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DWGRD_FileView.hxx"

namespace dwgtest {

//! A view that owns a copy of bytes (so reads outside them are caught by the
//! sanitizers).
inline morva::internal::DWGRD_FileView OwnedView(const std::vector<uint8_t>& bytes)
{
    auto copy = std::make_shared<std::vector<uint8_t>>(bytes);
    morva::internal::DWGRD_FileView view;
    view.begin = copy->data();
    view.end = copy->data() + copy->size();
    view.owner = copy;
    return view;
}

inline morva::internal::DWGRD_FileView OwnedView(const std::string& text)
{
    return OwnedView(std::vector<uint8_t>(text.begin(), text.end()));
}

} // namespace dwgtest
