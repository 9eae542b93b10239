#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build (cmake --preset fuzz && cmake --build --preset fuzz).
#
#   tests/fuzz/run.sh [-n INPUTS] [-t SECONDS] [-j WORKERS] [-c CORPUS] [-b BUILD] [TARGET...]
#
# Without -t: each target runs INPUTS inputs (default 20000) from its seeds, with a fresh
# corpus that is thrown away and a fixed random seed, so that a failure repeats: the check
# that CI makes. With -t: a campaign, each target in turn
# for SECONDS with WORKERS processes (default 4) sharing the corpus folder CORPUS/<target>
# (default build/fuzz/corpus), which keeps what it found for the next campaign.
# Targets: all by default (fuzz_<name> in BUILD/bin, BUILD defaulting to build/fuzz).
#
# Findings (a crash, a sanitizer report, a leak, an input running past the time bound, one
# taking too much memory) go to BUILD/findings/<target>/, and the script then fails. Every
# finding is mended, and its input becomes a regression case of the ordinary tests (a table row
# or a fixture); none is kept in this folder.
#
# At the end each target's figures: inputs run, and the coverage libFuzzer counts (cov: the
# code edges reached, ft: the features).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
inputs=20000 seconds="" workers=4 corpus="" build="$root/build/fuzz"
while getopts "n:t:j:c:b:" opt; do
  case $opt in
    n) inputs=$OPTARG ;;
    t) seconds=$OPTARG ;;
    j) workers=$OPTARG ;;
    c) corpus=$OPTARG ;;
    b) build=$OPTARG ;;
    *) sed -n '2,20p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
build=$(cd "$build" && pwd) || exit 2
data="$build/tests/fuzz"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in "$build"/bin/fuzz_*; do targets+=("$(basename "$exe" | sed 's/^fuzz_//')"); done
fi

# The seeds and dictionary of a target.
seeds_of() {
  case $1 in
    quill_*) echo "$data/seeds/quill" ;;
    galliard_image) echo "$data/seeds/galliard_image" ;;
    galliard_*) echo "$data/seeds/galliard" ;;
    *) echo "$data/seeds/$1" ;;
  esac
}
dict_of() {
  case $1 in
    quill_* | galliard_*) echo "-dict=$data/rexx.dict" ;;
    pcsim_*) echo "-dict=$data/pcsim.dict" ;;
  esac
}

# Per input: 10 seconds at the most (the targets stop their own programs long before), 2.5 GB.
common=(-max_len=16384 -timeout=10 -rss_limit_mb=2560 -close_fd_mask=3 -print_final_stats=1)
log="$build/fuzz-logs"
mkdir -p "$log"
failed=0
report=()
for t in "${targets[@]}"; do
  exe="$build/bin/fuzz_$t"
  if [ ! -x "$exe" ]; then
    echo "no fuzz target $t in $build/bin" >&2
    exit 2
  fi
  findings="$build/findings/$t"
  mkdir -p "$findings"
  rm -f "$log/$t".*
  if [ -z "$seconds" ]; then
    work=$(mktemp -d)
    "$exe" "${common[@]}" $(dict_of "$t") -runs="$inputs" -seed=1 -artifact_prefix="$findings/" \
      "$work" "$(seeds_of "$t")" >"$log/$t.0" 2>&1
    rc=$?
    rm -rf "$work"
  else
    dir="${corpus:-$build/corpus}/$t"
    mkdir -p "$dir"
    dir=$(cd "$dir" && pwd)
    pids=()
    for w in $(seq "$workers"); do
      "$exe" "${common[@]}" $(dict_of "$t") -max_total_time="$seconds" \
        -artifact_prefix="$findings/" "$dir" "$(seeds_of "$t")" >"$log/$t.$w" 2>&1 &
      pids+=($!)
    done
    rc=0
    for p in "${pids[@]}"; do wait "$p" || rc=$?; done
  fi
  runs=$(cat "$log/$t".* | sed -n 's/^stat::number_of_executed_units: *//p' | awk '{s += $1} END {print s + 0}')
  cov=$(cat "$log/$t".* | grep -o 'cov: [0-9]* ft: [0-9]*' | sort -t' ' -k2,2n | tail -1)
  if [ "$rc" -ne 0 ]; then
    failed=1
    echo "FUZZ FINDING in $t (see $findings and $log/$t.*):" >&2
    grep -hE '^(==[0-9]+==ERROR|SUMMARY|.*runtime error|ALARM|.*Test unit written)' "$log/$t".* | head -20 >&2
  fi
  report+=("$(printf '%-16s %10s inputs  %s' "$t" "$runs" "${cov:-no coverage line}")")
done
printf '%s\n' "${report[@]}"
exit $failed
