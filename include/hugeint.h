// HugeInt under its global names, for code written against them: HugeInt and BOOL.
//
// New code includes <hugeint/hugeint.h>, which adds no name to the global namespace.

#ifndef HUGEINT_H
#define HUGEINT_H

// First the standard, as in hugeint/hugeint.h: before C++17 one line says why.
#if defined(_MSVC_LANG) ? _MSVC_LANG < 201703L : __cplusplus < 201703L
#error "HugeInt needs C++17 or later: compile with -std=c++17 (MSVC: /std:c++17)"
#else

#include "hugeint/hugeint.h"

using hugeint::BOOL;
using hugeint::HugeInt;

#endif  // C++17
#endif  // HUGEINT_H
