#!/usr/bin/env bash
# Runs scripted dialogues through a reference build of the program and through another build of
# the same source (cross-built, started through its emulator), each in a fresh directory that
# holds an old "powers.dat", and compares standard output, standard error, "powers.dat" and the
# exit status of every run.
#
#   compare_dialogues.sh WORK_DIR REFERENCE [--crlf] -- COMMAND...
#
# --crlf: the command writes text streams with CRLF line endings (Windows); they are made LF
# before comparing.
set -u

work=$1 reference=$2
shift 2
crlf=false
if [[ ${1-} == --crlf ]]; then
    crlf=true
    shift
fi
[[ ${1-} == -- ]] || { echo "usage: $0 WORK_DIR REFERENCE [--crlf] -- COMMAND..." >&2; exit 2; }
shift
command=("$@")

repeat() { local text=''; for ((i = 0; i < $2; ++i)); do text+=$1; done; printf '%s' "$text"; }
nines=$(repeat 9 127)
digits128=1$(repeat 0 127)
zeros400=$(repeat 0 400)

# name, arguments (split at spaces), standard input
cases=(
    quit '' $'4\n'
    no-input '' ''
    menu-choices '' $'0\n5\n-1\nabc def\n99999999999999999999\n+4\n'
    arithmetic '' $'2\n123456789012345678901234567890\n-987654321\n4\n'
    arithmetic-zeros '' $'2\n-0\n0\n2\n000000000000012\n-000\n4\n'
    arithmetic-capacity '' "2"$'\n'"$nines"$'\n1\n2\n'"$nines"$'\n-'"$nines"$'\n4\n'
    arithmetic-refused '' "2"$'\n'"$digits128"$'\n5\n4\n'
    arithmetic-tab '' $'2\n\t5\n6\n4\n'
    relational '' $'3\n5\n5\n3\n-7\n12\n3\n12\n-7\n3\n-0\n0\n4\n'
    relational-text '' $'3\nab5\n4\n'
    relational-leading-zeros '' "3"$'\n'"$zeros400"$'12\n12\n4\n'
    powers-2-5 '' $'1\n2\n5\n4\n'
    powers-capacity '' $'1\n2\n500\n4\n'
    powers-y-0 '' $'1\n7\n0\n4\n'
    powers-negative-base '' $'1\n-3\n25\n4\n'
    powers-negative-y '' $'1\n3\n-2\n4\n'
    powers-replaced '' $'1\n0\n5\n1\n1\n10\n1\n-1\n7\n4\n'
    powers-bad-x '' $'1\nabc\n4\n'
    powers-bad-y '' $'1\n2\n2147483648\n4\n'
    powers-fraction '' $'1\n2\n1.5\n4\n'
    end-in-powers '' $'1\n2\n'
    end-in-arithmetic '' $'2\n5\n'
    end-in-relational '' $'3\n'
    help --help ''
    version --version ''
    bad-option --bogus ''
    two-options '--help --version' ''
)

# Runs one dialogue in DIR: the program's output in DIR/stdout, DIR/stderr and DIR/status.
run() {
    local dir=$1 args=$2 input=$3
    shift 3
    mkdir -p "$dir/cwd"
    printf 'an old table\n' >"$dir/cwd/powers.dat"
    printf '%s' "$input" >"$dir/stdin"
    # shellcheck disable=SC2086 # the arguments are split at spaces
    (cd "$dir/cwd" && "$@" $args <"$dir/stdin" >"$dir/stdout" 2>"$dir/stderr")
    echo $? >"$dir/status"
    if $crlf && [[ $dir == */cross ]]; then
        for f in "$dir/stdout" "$dir/stderr" "$dir/cwd/powers.dat"; do sed -i 's/\r$//' "$f"; done
    fi
}

[[ -x $reference ]] || { echo "no reference program at $reference" >&2; exit 2; }
reference=$(realpath "$reference")
rm -rf "$work"
failed=0 passed=0
for ((c = 0; c < ${#cases[@]}; c += 3)); do
    name=${cases[c]} args=${cases[c + 1]} input=${cases[c + 2]}
    run "$work/$name/reference" "$args" "$input" "$reference"
    run "$work/$name/cross" "$args" "$input" "${command[@]}"
    ok=true
    # A program that could not be started at all (status 126 or 127) proves nothing.
    for side in reference cross; do
        if (($(cat "$work/$name/$side/status") >= 126)); then
            echo "$name: the $side program did not start"
            cat "$work/$name/$side/stderr"
            ok=false
        fi
    done
    for f in status stdout stderr cwd/powers.dat; do
        if ! cmp -s "$work/$name/reference/$f" "$work/$name/cross/$f"; then
            echo "$name: $f differs"
            diff -u "$work/$name/reference/$f" "$work/$name/cross/$f" | head -20
            ok=false
        fi
    done
    if $ok; then
        ((++passed))
    else
        ((++failed))
    fi
done
echo "$passed passed, $failed failed"
((failed == 0))
