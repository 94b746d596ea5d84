/*
 * Base classes whose deleted copy constructor or copy assignment also deletes the implicit one in
 * derived classes.
 */
#pragma once

namespace morva {

class Base_NoCopy
{
public:
    Base_NoCopy() = default;
    Base_NoCopy(const Base_NoCopy&) = delete;
};

class Base_NoAssignment
{
public:
    Base_NoAssignment() = default;
    Base_NoAssignment& operator=(const Base_NoAssignment&) = delete;
};

} // namespace morva
