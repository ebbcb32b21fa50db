#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan, build folder build-fuzz) and runs them.
#   scripts/fuzz.sh TARGET [SECONDS] [libFuzzer options...]  one target, 600 s unless given
#   scripts/fuzz.sh --all [SECONDS]                           every target, 20 s each unless given;
#                                                              fails when any target finds something
#   scripts/fuzz.sh --keep TARGET                             merges what a run found that adds
#                                                              coverage into fuzz/corpus/TARGET
#   scripts/fuzz.sh --list                                    the target names
# Each target keeps its corpus in build-fuzz/corpus/TARGET (seeded from tests/fixtures,
# fuzz/seeds and the kept corpus in fuzz/corpus) and writes crashing inputs to
# build-fuzz/findings/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-fuzz
targets=(github_response gitlab_response gitea_response account_list iso_timestamp
         rate_limit_headers retry_after preference_values settings_file status_face)

# Seeds from the shared fixtures and the dictionary of each target.
fixtures_of() {
  case "$1" in
    github_response) echo tests/fixtures/github-*.json ;;
    gitlab_response) echo tests/fixtures/gitlab-*.json ;;
    gitea_response) echo tests/fixtures/gitea-*.json ;;
  esac
}
# Header blocks longer than this only repeat lines the parser reads one at a time.
max_len_of() {
  case "$1" in
    rate_limit_headers | retry_after) echo 512 ;;
    *) echo 4096 ;;
  esac
}
dictionary_of() {
  case "$1" in
    *_response | account_list | settings_file | status_face) echo fuzz/json.dict ;;
    rate_limit_headers | retry_after) echo fuzz/headers.dict ;;
  esac
}

build_fuzzers() {
  ./scripts/install-deps.sh
  if [ ! -f "$build/build.ninja" ]; then
    CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DQUORRIL_FUZZ=ON -DQUORRIL_BUILD_TESTS=OFF
  fi
  cmake --build "$build" --target "${@/%/_fuzzer}"
}

run_target() {
  local target=$1 seconds=$2
  shift 2
  local corpus="$build/corpus/$target" findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  local seeds=(fuzz/seeds/"$target"/* fuzz/corpus/"$target"/* $(fixtures_of "$target"))
  for seed in "${seeds[@]}"; do
    if [ -f "$seed" ] && [ ! -e "$corpus/$(basename "$seed")" ]; then cp "$seed" "$corpus/"; fi
  done
  # The per-input time limit is generous: on a busy machine a run can stall for seconds.
  local options=(-max_total_time="$seconds" -timeout=60 -max_len="$(max_len_of "$target")"
                 -print_final_stats=1 -artifact_prefix="$findings/")
  local dict
  dict=$(dictionary_of "$target")
  if [ -n "$dict" ]; then options+=(-dict="$dict"); fi
  echo "== $target: $seconds s"
  # ASan stores every distinct allocation stack; whole stacks of recursive parsing slow a long
  # run to a third of its speed within half an hour. Eight frames still show where memory came from.
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:malloc_context_size=8} \
    "$build/fuzz/${target}_fuzzer" "${options[@]}" "$@" "$corpus"
}

known_target() {
  if ! printf '%s\n' "${targets[@]}" | grep -qx "$1"; then
    echo "unknown target $1; one of: ${targets[*]}" >&2
    exit 2
  fi
}

case "${1:-}" in
  --list)
    printf '%s\n' "${targets[@]}"
    ;;
  --all)
    seconds=${2:-20}
    build_fuzzers "${targets[@]}"
    # Two at a time, one per core; each target's output is kept apart and shown when it ends.
    mkdir -p "$build/logs"
    failed=()
    for ((i = 0; i < ${#targets[@]}; i += 2)); do
      batch=("${targets[@]:i:2}")
      pids=()
      for target in "${batch[@]}"; do
        run_target "$target" "$seconds" >"$build/logs/$target.log" 2>&1 &
        pids+=($!)
      done
      for j in "${!batch[@]}"; do
        if wait "${pids[$j]}"; then
          echo "== ${batch[$j]}: no finding"
          tail -n 12 "$build/logs/${batch[$j]}.log"
        else
          failed+=("${batch[$j]}")
          cat "$build/logs/${batch[$j]}.log"
        fi
      done
    done
    if [ ${#failed[@]} -gt 0 ]; then
      echo "Findings in: ${failed[*]} (inputs under $build/findings/)" >&2
      exit 1
    fi
    ;;
  --keep)
    target=${2:-}
    known_target "$target"
    build_fuzzers "$target"
    mkdir -p "fuzz/corpus/$target"
    # Only inputs that add coverage to what is kept already are added.
    "$build/fuzz/${target}_fuzzer" -merge=1 -max_len="$(max_len_of "$target")" \
      "fuzz/corpus/$target" "$build/corpus/$target"
    ;;
  '' | -*)
    echo "usage: $0 TARGET [SECONDS] [libFuzzer options...] | --all [SECONDS] | --keep TARGET | --list" >&2
    exit 2
    ;;
  *)
    target=$1
    seconds=${2:-600}
    shift $(($# < 2 ? $# : 2))
    known_target "$target"
    build_fuzzers "$target"
    run_target "$target" "$seconds" "$@"
    ;;
esac
