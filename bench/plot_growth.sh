#!/usr/bin/env bash
# Turns the growth/ rows of the benchmark's JSON output into one SVG plot with gnuplot: time per
# operation against the number of digits, both on log scales, one line per operation and library
# (HugeInt solid, GMP dashed). With --benchmark_repetitions the fastest repetition is plotted,
# or the median when only the aggregates were reported.
# An output name ending in .png gives a PNG instead.
# Usage:
#   build-bench/bench/hugeint_bench --benchmark_filter=growth/ \
#       --benchmark_out=$PWD/growth.json --benchmark_out_format=json
#   bench/plot_growth.sh growth.json bench/growth.svg
# Needs gnuplot (Debian: gnuplot-nox) and awk.
set -euo pipefail
json=${1:?usage: plot_growth.sh RESULTS.json OUTPUT.svg}
svg=${2:?usage: plot_growth.sh RESULTS.json OUTPUT.svg}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One line per run: operation, library, digits, time in ns. The JSON has one field per line.
awk '
    function value(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
    /"name":/      { name = value($0); type = ""; time = "" }
    /"run_name":/  { name = value($0) }
    /"run_type":/  { type = value($0) }
    /"aggregate_name":/ { if (value($0) == "median") type = "iteration" }
    /"real_time":/ { time = value($0) }
    /"time_unit":/ {
        unit = value($0)
        scale = unit == "us" ? 1e3 : unit == "ms" ? 1e6 : unit == "s" ? 1e9 : 1
        n = split(name, part, "/")
        if (type == "iteration" && part[1] == "growth" && n == 4) {
            key = part[2] " " part[4] " " part[3]
            t = time * scale
            if (!(key in best) || t < best[key]) best[key] = t
        }
    }
    END { for (key in best) print key, best[key] }
' "$json" | sort -k1,1 -k2,2 -k3,3n >"$work/runs"
[[ -s "$work/runs" ]] || { echo "no growth/ rows in $json" >&2; exit 1; }

# A data file per line of the plot, and the plot command that draws them.
plots=()
colours=('#1b9e77' '#d95f02' '#7570b3' '#e7298a' '#66a61e' '#a6761d' '#1f78b4' '#666666')
count=0
for op in $(cut -d' ' -f1 "$work/runs" | uniq); do
    colour=${colours[count % ${#colours[@]}]}
    count=$((count + 1))
    for lib in HugeInt GMP; do
        awk -v op="$op" -v lib="$lib" '$1 == op && $2 == lib { print $3, $4 }' "$work/runs" \
            >"$work/$op-$lib"
        [[ -s "$work/$op-$lib" ]] || continue
        dash=$([[ $lib == GMP ]] && echo 2 || echo 1)
        plots+=("'$work/$op-$lib' using 1:2 with linespoints lc rgb '$colour' dt $dash pt 7 ps 0.5 title '$op, $lib'")
    done
done

terminal="svg size 900,600 dynamic font 'sans,12'"
[[ $svg == *.png ]] && terminal="pngcairo size 900,600 font 'sans,10'"  # to look at it
gnuplot <<EOF
set terminal $terminal
set output '$svg'
set title 'Time per operation against the number of digits (result assigned outside the loop)'
set xlabel 'digits (each operand)'
set ylabel 'time (ns)'
set logscale xy
set xrange [0.9:140]
set grid
set key outside right top
plot $(IFS=,; echo "${plots[*]}")
EOF
echo "wrote $svg"
