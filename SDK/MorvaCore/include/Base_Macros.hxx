/*
 * Marks core-library symbols as exported when MORVACORE_BUILD is defined on Windows, imported
 * otherwise.
 */
#pragma once

#if defined(_WIN32)
#  if defined(MORVACORE_BUILD)
#    define MORVACORE_EXPORT __declspec(dllexport)
#  else
#    define MORVACORE_EXPORT __declspec(dllimport)
#  endif
#else
#  define MORVACORE_EXPORT __attribute__((visibility("default")))
#endif
