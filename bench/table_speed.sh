#!/usr/bin/env bash
# Wall-clock time of the powers table of x = 1 up to y = 3,000,000 through a pipe
# (printf '1\n1\n3000000\n4\n' | tallomer), beside a five-line Python program that writes the same
# file with buffered output, and beside copying the finished file (cp) as the floor: the median of
# five runs of each, interleaved, in a fresh directory. Then the whole table of 1
# (y = 2147483647) extrapolated: the program's time by lines, the copy's by bytes.
# Usage: bench/table_speed.sh [build directory] (default build-bench; build/ works as well)
set -euo pipefail
build=$(cd "${1:-build-bench}" && pwd)
program=$build/tallomer
python=${PYTHON:-python3}
lines=3000000
runs=5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cat >table.py <<'EOF'
import sys
with open("powers.dat", "w") as file:
    file.write("Powers of 1\n\n")
    for j in range(1, int(sys.argv[1]) + 1):
        file.write(f"{j}:\t1\n")
EOF

# The seconds that the command given takes, as a decimal.
seconds() {
    local start end
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    awk "BEGIN { printf \"%.3f\", ($end - $start) / 1e9 }"
}
run_program() { printf '1\n1\n%d\n4\n' "$lines" | "$program" >/dev/null; }
run_python() { "$python" table.py "$lines"; }
run_copy() { cp powers.dat copy.dat; }
median() { printf '%s\n' "$@" | sort -g | sed -n "$((($# + 1) / 2))p"; }

program_times=() python_times=() copy_times=()
for ((i = 0; i < runs; ++i)); do
    program_times+=("$(seconds run_program)")
    mv powers.dat program.dat
    python_times+=("$(seconds run_python)")
    cmp -s powers.dat program.dat || { echo "the two files differ" >&2; exit 1; }
    rm -f copy.dat
    copy_times+=("$(seconds run_copy)")
    rm -f program.dat
done

program_median=$(median "${program_times[@]}")
python_median=$(median "${python_times[@]}")
copy_median=$(median "${copy_times[@]}")
echo "table of 1 up to $lines ($(stat -c %s powers.dat) bytes), median of $runs runs:"
echo "  python $python_median s, tallomer $program_median s ($(awk "BEGIN { printf \"%.3f\", $program_median / $python_median }") of python), cp $copy_median s"
echo "  each run, tallomer: ${program_times[*]}; python: ${python_times[*]}; cp: ${copy_times[*]}"
# The whole table: "Powers of 1", an empty line, then "j:\t1" for j = 1 .. 2147483647.
awk -v lines="$lines" -v bytes="$(stat -c %s powers.dat)" -v program="$program_median" \
    -v copy="$copy_median" 'BEGIN {
    last = 2147483647; size = 13
    for (from = 1; from <= last; from *= 10) {
        to = from * 10 - 1 < last ? from * 10 - 1 : last
        size += (to - from + 1) * (length(from) + 4)
    }
    printf "  the whole table of 1 (y = %d, %.1f GB), extrapolated: tallomer %.0f s (by lines), cp %.0f s (by bytes)\n",
        last, size / 1e9, program * last / lines, copy * size / bytes
}'
