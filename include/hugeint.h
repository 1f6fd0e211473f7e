// HugeInt under its global names, for code written against them: HugeInt and BOOL.
//
// New code includes <hugeint/hugeint.h>, which adds no name to the global namespace.

#ifndef HUGEINT_H
#define HUGEINT_H

#include "hugeint/hugeint.h"

using hugeint::BOOL;
using hugeint::HugeInt;

#endif  // HUGEINT_H
