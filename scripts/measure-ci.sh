#!/usr/bin/env bash
# Measures what CI costs a small machine: a fresh clone of a commit (HEAD by
# default) pinned to two cores with the compiler cache off. The run command's
# build runs first, in a build folder of its own, then the test command (.ci/run)
# in a fresh one; each prints the time of its phases.
#   bash scripts/measure-ci.sh [commit]
# QUORVANE_MEASURE_CPUS picks the cores (default "0,1"; "0-14" for fifteen),
# QUORVANE_MEASURE_PG_PORT the test server's port (default a random free one).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
commit="$(git -C "$ROOT" rev-parse "${1:-HEAD}")"
cpus="${QUORVANE_MEASURE_CPUS:-0,1}"

port_is_free() {
  ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}
port="${QUORVANE_MEASURE_PG_PORT:-}"
while [ -z "$port" ] || ! port_is_free "$port"; do
  port=$((56000 + RANDOM % 4000))
done

work="$(mktemp -d "${TMPDIR:-/tmp}/quorvane-measure.XXXXXX")"
trap 'rm -rf "$work"' EXIT
git clone --quiet --no-checkout "$ROOT" "$work/src"
git -C "$work/src" checkout --quiet --detach "$commit"

# What the test command sets itself must not come from the caller.
unset QUORVANE_TEST_PG_HOST QUORVANE_TEST_PG_USER QUORVANE_TEST_PG_PASSWORD QUORVANE_BUILD_DIR
export CCACHE_DISABLE=1 QUORVANE_TEST_PG_PORT="$port"

timed() {
  local name="$1" start=$SECONDS status=0
  shift
  taskset -c "$cpus" "$@" || status=$?
  echo "== $name on cores $cpus: $((SECONDS - start)) s, exit code $status"
  return "$status"
}

echo "== Measuring $(git -C "$work/src" log -1 --format='%h %s')"
QUORVANE_BUILD_DIR="$work/run-build" timed "The run command's build" \
  bash -c 'source "$1/scripts/common.sh" && prepare_program && print_phases' _ "$work/src"
rm -rf "$work/run-build"
timed "The test command" bash "$work/src/.ci/run"
