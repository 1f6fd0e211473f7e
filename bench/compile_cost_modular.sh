#!/usr/bin/env bash
# The compile-time cost of each case of tests/compile_budget_modular.cpp: the least
# -fconstexpr-steps (clang) and -fconstexpr-ops-limit (g++) with which it still compiles.
# Usage: bench/compile_cost_modular.sh [standard, default c++20]
set -euo pipefail
cd "$(dirname "$0")/.."
standard=${1:-c++20}
least() {  # least limit in [1, $3] that compiles case $2 with compiler flags $1
    local flag=$1 case=$2 low=1 high=$3
    while ((low < high)); do
        local mid=$(((low + high) / 2))
        if $flag$mid -std="$standard" -fsyntax-only -DCASE="$case" -Iinclude \
            tests/compile_budget_modular.cpp 2>/dev/null; then high=$mid; else low=$((mid + 1)); fi
    done
    echo "$low"
}
names=("" "gcdext of consecutive Fibonacci numbers" "invert of the same" "jacobi, 127 digits"
       "kronecker, 127 digits" "powm, 30 digits" "is_prime of a 30-digit prime"
       "is_prime of a 30-digit pseudoprime")
printf '%-40s %12s %14s\n' "case ($standard)" "clang steps" "g++ operations"
for case in 1 2 3 4 5 6 7; do
    printf '%-40s %12s %14s\n' "${names[case]}" "$(least "clang++ -fconstexpr-steps=" "$case" 1048576)" \
        "$(least "g++ -fconstexpr-ops-limit=" "$case" 33554432)"
done
