#!/usr/bin/env bash
# Instructions of the whole table job (x = 2, y = 418, through the program's dialogue) under
# callgrind, for the program on HugeInt and the same program on GMP and on Boost.Multiprecision,
# and HugeInt's count as a multiple of each.
# Usage: bench/table_job_instructions.sh [build directory of the bench preset]
set -euo pipefail
build=$(cd "${1:-build-bench}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

instructions() {
    printf '1\n2\n418\n4\n' |
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
ratio() { awk "BEGIN { printf \"%.3f\", $1 / $2 }"; }
gmp=$(instructions "$build/bench/tallomer_gmp")
boost=$(instructions "$build/bench/tallomer_boost")
huge=$(instructions "$build/tallomer")
echo "table job x=2 y=418, instructions: GMP $gmp, Boost fixed $boost, HugeInt $huge, x_GMP $(ratio "$huge" "$gmp"), x_Boost $(ratio "$huge" "$boost")"
