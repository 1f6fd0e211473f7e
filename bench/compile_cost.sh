#!/usr/bin/env bash
# The compile-time cost of each case of the compile-budget tests: the least -fconstexpr-steps
# (clang) and -fconstexpr-ops-limit (g++) with which it still compiles, found by bisection.
# Usage: bench/compile_cost.sh [standard, default c++20] [tests: any of arithmetic, modular,
#   rounding, default all three]
set -euo pipefail
cd "$(dirname "$0")/.."
standard=${1:-c++20}
shift || true
least() {  # least limit in [1, $4] that compiles case $3 of source $2 with compiler flags $1
    local flag=$1 source=$2 case=$3 low=1 high=$4
    while ((low < high)); do
        local mid=$(((low + high) / 2))
        if $flag$mid -std="$standard" -fsyntax-only -DCASE="$case" -Iinclude "$source" \
            2>/dev/null; then high=$mid; else low=$((mid + 1)); fi
    done
    echo "$low"
}
measure() {  # the cases of source $1, named $2, $3, ... in the order of their numbers
    local source=$1 case=0 name
    shift
    for name in "$@"; do
        case=$((case + 1))
        printf '%-40s %12s %14s\n' "$name" \
            "$(least "clang++ -fconstexpr-steps=" "$source" "$case" 1048576)" \
            "$(least "g++ -fconstexpr-ops-limit=" "$source" "$case" 33554432)"
    done
}
printf '%-40s %12s %14s\n' "case ($standard)" "clang steps" "g++ operations"
for tests in "${@:-arithmetic modular rounding}"; do
    for t in $tests; do
        case $t in
            arithmetic)
                measure tests/compile_budget.cpp "gcd of consecutive Fibonacci numbers" \
                    "gcd of random values" "lcm" "isqrt(10^127 - 1)" "pow(3, 266)" \
                    "127 by 63 digits, / and %" "80! in a loop" ;;
            modular)
                measure tests/compile_budget_modular.cpp \
                    "gcdext of consecutive Fibonacci numbers" "invert of the same" \
                    "jacobi, 127 digits" "kronecker, 127 digits" "powm, 30 digits" \
                    "is_prime of a 30-digit prime" "is_prime of a 30-digit pseudoprime" ;;
            rounding)
                measure tests/compile_budget_rounding_roots.cpp "factorial(84)" \
                    "binomial(426, 213)" "iroot(10^127 - 1, 3)" "isqrtrem(10^127 - 1)" \
                    "div_floor, 127 by 63 digits" "div_ceil, 127 by 63 digits" \
                    "div_euclid, 127 by 63 digits" "mod, 127 by 63 digits" ;;
            *) echo "unknown tests: $t" >&2; exit 2 ;;
        esac
    done
done
