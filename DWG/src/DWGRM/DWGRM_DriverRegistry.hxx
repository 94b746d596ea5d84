// The drivers of the object types with a fixed DWG type number, and of the
// custom classes by class name. Each is built once, on first use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "DWGRM_BaseDriver.hxx"

namespace morva::internal {

class DWGRM_DriverRegistry
{
public:
    static const DWGRM_DriverRegistry& Instance();
    //! The driver of a fixed type number, or null.
    const DWGRM_BaseDriver* Find(uint16_t type) const;
    //! Every registered type number, in ascending order.
    std::vector<uint16_t> Types() const;

private:
    DWGRM_DriverRegistry();
    std::unordered_map<uint16_t, std::unique_ptr<DWGRM_BaseDriver>> myDrivers;
};

class DWGRM_CustomClassDriverRegistry
{
public:
    static const DWGRM_CustomClassDriverRegistry& Instance();
    //! The driver of a class name (exact match), or null.
    const DWGRM_BaseDriver* Find(const std::string& className) const;
    std::vector<std::string> ClassNames() const;

private:
    DWGRM_CustomClassDriverRegistry();
    std::unordered_map<std::string, std::unique_ptr<DWGRM_BaseDriver>> myDrivers;
};

} // namespace morva::internal
