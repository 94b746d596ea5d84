/*
 * Exports marked MorvaView classes when the library is built and imports them when it is used.
 */
#pragma once

#if defined(_WIN32)
#  if defined(MORVAVIEW_BUILD)
#    define MORVAVIEW_EXPORT __declspec(dllexport)
#  else
#    define MORVAVIEW_EXPORT __declspec(dllimport)
#  endif
#else
#  define MORVAVIEW_EXPORT __attribute__((visibility("default")))
#endif
