#!/usr/bin/env bash
# The compile-time cost of each case of tests/compile_budget_rounding_roots.cpp, as
# bench/compile_cost.sh measures those of tests/compile_budget.cpp: the least -fconstexpr-steps
# (clang) and -fconstexpr-ops-limit (g++) with which it still compiles, found by bisection.
# Usage: bench/compile_cost_rounding_roots.sh [standard, default c++20]
set -euo pipefail
cd "$(dirname "$0")/.."
standard=${1:-c++20}
least() {  # least limit in [1, $3] that compiles case $2 with compiler flags $1
    local flag=$1 case=$2 low=1 high=$3
    while ((low < high)); do
        local mid=$(((low + high) / 2))
        if $flag$mid -std="$standard" -fsyntax-only -DCASE="$case" -Iinclude \
            tests/compile_budget_rounding_roots.cpp 2>/dev/null; then high=$mid; else low=$((mid + 1)); fi
    done
    echo "$low"
}
names=("" "factorial(84)" "binomial(426, 213)" "iroot(10^127 - 1, 3)" "isqrtrem(10^127 - 1)"
       "div_floor, 127 by 63 digits" "div_ceil, 127 by 63 digits" "div_euclid, 127 by 63 digits"
       "mod, 127 by 63 digits")
printf '%-40s %12s %14s\n' "case ($standard)" "clang steps" "g++ operations"
for case in 1 2 3 4 5 6 7 8; do
    printf '%-40s %12s %14s\n' "${names[case]}" "$(least "clang++ -fconstexpr-steps=" "$case" 1048576)" \
        "$(least "g++ -fconstexpr-ops-limit=" "$case" 33554432)"
done
