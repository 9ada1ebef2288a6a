#!/usr/bin/env bash
# Fuzzes every reader of the game under AddressSanitizer and UBSan:
#   bash tools/fuzz.sh [minutes per target, default 10] [target ...]
# Builds the normal build first (its generated content seeds the fuzzers),
# then the libFuzzer programs with clang into build-fuzz/, and runs
# FUZZ_JOBS targets at a time (default 4). Each target keeps its corpus in
# build-fuzz/fuzz-corpus/<target>/ and writes what it finds (crash, leak,
# broken promise, hang) to build-fuzz/fuzz-findings/<target>/; a finding
# becomes a reproducer in tests/fuzz/regressions/<target>/. Without clang the
# fuzzers are skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-10}
shift || true
if ! command -v clang++ >/dev/null; then
  echo "clang++ not found: the fuzz targets are skipped"
  exit 0
fi
bash tools/setup.sh
fuzz_build=${FUZZ_BUILD_DIR:-build-fuzz}
if [[ ! -f "$fuzz_build/build.ninja" ]]; then
  CC=clang CXX=clang++ cmake -S . -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGEARWRACK_SANITIZE=address,undefined -DGEARWRACK_FUZZ=ON
fi
cmake --build "$fuzz_build" --target fuzzers
targets=("$@")
if ((${#targets[@]} == 0)); then
  for program in "$fuzz_build"/fuzz/fuzz_*; do
    name=$(basename "$program")
    [[ $name == fuzz_replay_* ]] || targets+=("${name#fuzz_}")
  done
fi

fuzz_one() {
  local target=$1 corpus="$fuzz_build/fuzz-corpus/$1" findings="$fuzz_build/fuzz-findings/$1"
  mkdir -p "$corpus" "$findings"
  "$fuzz_build/fuzz/fuzz_$target" "$corpus" "${BUILD_DIR:-build}/fuzz-seeds/$target" \
    -max_total_time=$((minutes * 60)) -timeout=10 -artifact_prefix="$findings/" -print_final_stats=1 \
    >"$fuzz_build/fuzz-$target.log" 2>&1 && status=clean || status="FAILED (see $fuzz_build/fuzz-$target.log)"
  local runs cov
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$fuzz_build/fuzz-$target.log" | grep -o '[0-9]*$' || true)
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$fuzz_build/fuzz-$target.log" | tail -1 || true)
  echo "$target: ${runs:-?} executions, ${cov:-no coverage line}, $status"
}
export -f fuzz_one
export fuzz_build minutes
printf '%s\n' "${targets[@]}" | xargs -P "${FUZZ_JOBS:-4}" -I{} bash -c 'fuzz_one {}'
