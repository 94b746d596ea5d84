/*
 * Picks, by platform and build side, the marker that exports or imports the library's public
 * classes.
 */
#pragma once

#if defined(_WIN32)
#  if defined(MORVADWG_BUILD)
#    define MORVADWG_EXPORT __declspec(dllexport)
#  else
#    define MORVADWG_EXPORT __declspec(dllimport)
#  endif
#else
#  define MORVADWG_EXPORT __attribute__((visibility("default")))
#endif
