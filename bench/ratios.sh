#!/usr/bin/env bash
# The benchmark's table rows (every row but the growth/ rows), each repeated, and a markdown table
# of HugeInt's median time as a multiple of GMP's and of Boost's fixed-size integer's median time
# on the same row, measured in the same run. The repetitions of all rows are run in a random
# order, so that a busy spell of a shared machine falls on all three libraries alike rather than
# on one row of one library. The benchmark's own report goes to standard error, the table to
# standard output, in the order of the rows.
# Usage: bench/ratios.sh [build directory of the bench preset] [more hugeint_bench options]
#   the default build directory is build-bench; the options come after the script's own, so that
#   e.g. --benchmark_repetitions=9 or --benchmark_filter='^a\*b/' replace them.
#   With RATIOS_JSON=FILE the benchmark's JSON output is kept in FILE.
set -euo pipefail
build="build-bench"
if (($#)) && [[ $1 != -* ]]; then
    build=$1
    shift
fi
bench=$(cd "$build" && pwd)/bench/hugeint_bench
json=${RATIOS_JSON:-}
if [[ -z $json ]]; then
    json=$(mktemp)
    trap 'rm -f "$json"' EXIT
fi

"$bench" --benchmark_filter=-growth/ --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_enable_random_interleaving=true \
    --benchmark_out="$json" --benchmark_out_format=json "$@" >&2

# The JSON has one field per line; each run's real_time comes after its family index (the order
# of registration), its name and its aggregate's name. A row's time is its median, or the run
# itself where there are no repetitions. The library is the last part of the run's name (before
# "/real_time" where the row measures wall-clock time).
echo "| operation | HugeInt ÷ GMP | HugeInt ÷ Boost fixed |"
echo "|---|---|---|"
awk '
    function value(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
    /"family_index":/   { family = value($0) + 0 }
    /"run_name":/       { name = value($0); aggregate = "" }
    /"aggregate_name":/ { aggregate = value($0) }
    /"real_time":/ {
        if (aggregate != "" && aggregate != "median") next
        row = name
        sub(/\/real_time$/, "", row)
        library = row
        sub(/.*\//, "", library)
        sub(/\/[^\/]*$/, "", row)
        if (!(row in first) || family < first[row]) first[row] = family
        if (aggregate == "median" || !((row, library) in time)) time[row, library] = value($0)
    }
    function ratio(row, peer) {
        if (!((row, "HugeInt") in time) || !((row, peer) in time) || time[row, peer] + 0 <= 0) return "-"
        return sprintf("%.3g", time[row, "HugeInt"] / time[row, peer])
    }
    END {
        for (row in first) {
            printf "%d\t| `%s` | %s | %s |\n", first[row], row, ratio(row, "GMP"), ratio(row, "BoostFixed")
        }
    }
' "$json" | sort -n -k1,1 | cut -f2-
