// <hugeint.h> for the program built on GMP: the stand-in.
#include "../gmp_hugeint.h"
