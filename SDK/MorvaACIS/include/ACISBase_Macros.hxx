/*
 * Chooses export, import or visibility marking for the module's public classes by platform and
 * build side.
 */
#pragma once

#if defined(_WIN32)
#  if defined(MORVAACIS_BUILD)
#    define MORVAACIS_EXPORT __declspec(dllexport)
#  else
#    define MORVAACIS_EXPORT __declspec(dllimport)
#  endif
#else
#  define MORVAACIS_EXPORT __attribute__((visibility("default")))
#endif
