#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, with a throw-away
# PostgreSQL server for the server tests.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
phase packages install_packages
phase locales generate_test_locales
# The mail parser and row lifecycle tests also run under AddressSanitizer.
phase configure configure -DQUORVANE_IO_ASAN=ON
phase build build

# A user's plain "cmake -S . -B build" gets Make, which does not make the
# folders of a command's outputs as Ninja does: the scenes are compiled once
# more to their C++ units, in a tree of that generator (the units' own
# compiles are those of the Ninja tree).
check_default_generator() {
  local tree="$BUILD_DIR/default-generator"
  cmake -S "$ROOT" -B "$tree" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release >"$tree.log" 2>&1 \
    && cmake --build "$tree" --parallel "$(nproc)" --target quorvane_scene_units >>"$tree.log" 2>&1 \
    || { cat "$tree.log"; return 1; }
}
phase makefiles check_default_generator

PG_BIN="$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)"
PG_DIR="$(mktemp -d /tmp/quorvane-pg.XXXXXX)"
PG_PORT="${QUORVANE_TEST_PG_PORT:-55432}"
PG_PASSWORD="quorvane-test-$$"
chmod 755 "$PG_DIR"
run_pg() {
  if [ "$(id -u)" -eq 0 ]; then su postgres -s /bin/sh -c "$*"; else sh -c "$*"; fi
}
[ "$(id -u)" -eq 0 ] && chown postgres "$PG_DIR"
echo "$PG_PASSWORD" > "$PG_DIR/pw"
# The server lives as long as the tests and nothing on it must outlast a
# crash of the machine: it never waits for the disk (each test database's
# creation, commits and drop would otherwise wait for it).
PG_NO_DISK_WAITS="-c fsync=off -c synchronous_commit=off -c full_page_writes=off"
run_pg "'$PG_BIN/initdb' -D '$PG_DIR/data' -U quorvane --pwfile='$PG_DIR/pw' --auth-local=trust --auth-host=scram-sha-256 --no-sync" >/dev/null
run_pg "'$PG_BIN/pg_ctl' -D '$PG_DIR/data' -l '$PG_DIR/log' -w -o \"-p $PG_PORT -k '$PG_DIR' -c listen_addresses=127.0.0.1 $PG_NO_DISK_WAITS\" start" >/dev/null
stop_pg() {
  run_pg "'$PG_BIN/pg_ctl' -D '$PG_DIR/data' -m fast stop" >/dev/null 2>&1 || true
  rm -rf "$PG_DIR"
}
trap stop_pg EXIT

export QUORVANE_TEST_PG_HOST=127.0.0.1 QUORVANE_TEST_PG_PORT="$PG_PORT"
export QUORVANE_TEST_PG_USER=quorvane QUORVANE_TEST_PG_PASSWORD="$PG_PASSWORD"
export QUORVANE_REQUIRE_PG=1

cd "$BUILD_DIR"

# Benchmarks run once (one round each) on small sizes so that they keep
# working, each large enough that a ratio is of the work it is about (My Day's
# rebuild against a plain read of its rows: 500 rows due today); their figures
# are printed, not judged. They run before the tests so
# the test summary ends the output. They run side by side, as many as there
# are cores, each in a HOME of its own; each one's output is printed whole, in
# the order of this list.
BENCHMARKS=(
  "tests/taskmodel/bench_taskmodel 1000"
  "tests/library/bench_library 200 100 2000"
  "tests/sync/local/bench_localsync 1000"
  "tests/io/bench_import 1000"
  "tests/io/bench_print 200"
  "tests/taskview/bench_taskview 200"
  "tests/taskview/bench_pickers 200 1000"
  "tests/widgets/bench_popovers 100 500"
  "tests/widgets/bench_attachments_preview 200 1000"
  "tests/widgets/bench_font_list 100 400"
  "tests/container/bench_inspector 10 100"
  "tests/container/bench_dashboard 100 500"
  "tests/app/bench_dock_add 20 20"
  "tests/app/bench_startup 1000"
  "tests/app/bench_program 20"
  "tests/app/bench_myday 10000 500 100"
  "tests/containerbars/bench_scopebar 300 300"
  "tests/backstage/bench_backstage"
  "tests/edition/bench_edition_map 20 200"
  "tests/notes/bench_text_editor 10 100"
)
# The start-up benchmark watches the program for half a minute: it starts
# first, so that on a small machine it is not the last one left running.
LONGEST_BENCHMARK=tests/app/bench_startup
run_bench() {
  local exe="$1"; shift
  [ -x "$exe" ] || return 0
  echo "== $(basename "$exe") $*"
  local home status=0; home="$(mktemp -d)"
  mkdir -m 700 "$home/.config" "$home/.local-share" "$home/.cache" "$home/runtime"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local-share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime" \
    QT_QPA_PLATFORM=offscreen QUORVANE_BENCH_ROUNDS=1 "$exe" "$@" || status=$?
  rm -rf "$home"
  [ "$status" -eq 0 ] || echo "== $(basename "$exe") failed with exit code $status"
  return "$status"
}
run_benchmarks() {
  local out status=0 index code
  out="$(mktemp -d)"
  local order=() pids=()
  for index in "${!BENCHMARKS[@]}"; do
    case "${BENCHMARKS[$index]}" in
      "$LONGEST_BENCHMARK "*) order=("$index" "${order[@]}") ;;
      *) order+=("$index") ;;
    esac
  done
  for index in "${order[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
    # shellcheck disable=SC2086 # a benchmark's arguments follow its name
    run_bench ${BENCHMARKS[$index]} >"$out/$index.log" 2>&1 &
    pids[$index]=$!
  done
  for index in "${!BENCHMARKS[@]}"; do
    wait "${pids[$index]}" && code=0 || code=$?
    [ "$status" -ne 0 ] || status=$code
    cat "$out/$index.log"
  done
  rm -rf "$out"
  return "$status"
}
phase benchmarks run_benchmarks

# A journey drives real X input; on a loaded machine one can miss a frame.
# A test that fails is run up to twice more: a fault fails every time. A test
# that passed only on another try is named at the end, as a fault to find,
# after the ten slowest tests of the first run.
failed_log=Testing/Temporary/LastTestsFailed.log
first_run_log=Testing/first-run.log
status=0
passed_on_retry=""
# Most tests wait on timers, the server or the X server more than they
# compute (a run at twice as many slots as cores keeps about half of the cores
# busy), and a journey takes two slots: three times as many slots as cores
# keep the cores busy, on two cores as on fifteen.
test_slots=$((3 * $(nproc)))
# Each test takes as many units of the load resource as slots, and a test
# that holds a measured time to a limit takes the build's
# QUORVANE_TIMED_TEST_LOAD (cmake/QuorvaneTests.cmake): with as many units
# more as there are cores, one timed test runs at a time, beside tests that
# take at most one slot per core.
resource_file=Testing/load-resource.json
write_resource_file() {
  local timed_test_load
  timed_test_load="$(sed -n 's/^QUORVANE_TIMED_TEST_LOAD:INTERNAL=//p' CMakeCache.txt)"
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"load": [{"id": "0", "slots": %d}]}]}\n' \
    $((timed_test_load + $(nproc))) >"$resource_file"
}
run_tests() {
  rm -f "$failed_log"
  mkdir -p Testing
  write_resource_file
  ctest --output-on-failure --parallel "$test_slots" --resource-spec-file "$resource_file" "$@" 2>&1 \
    | tee "$first_run_log" || status=$?
  if [ "$status" -ne 0 ] && [ -s "$failed_log" ]; then
    local first_failures still_failing=""
    first_failures="$(cut -d: -f2- "$failed_log" | sort)"
    status=0
    ctest --output-on-failure --parallel "$test_slots" --resource-spec-file "$resource_file" \
      --rerun-failed --repeat until-pass:2 || status=$?
    [ "$status" -ne 0 ] && [ -s "$failed_log" ] && still_failing="$(cut -d: -f2- "$failed_log" | sort)"
    passed_on_retry="$(comm -23 <(echo "$first_failures") <(echo "$still_failing"))"
  fi
}
# ctest prints a line for each test: " 12/334 Test  #12: tst_x ....   Passed   3.21 sec".
print_slowest_tests() {
  echo "== The ten slowest tests (seconds)"
  sed -nE 's/^.*Test +#[0-9]+: ([^ ]+) \.+.* ([0-9.]+) sec$/\2 \1/p' "$first_run_log" \
    | sort -rn | awk 'NR <= 10 { printf "  %8.1f  %s\n", $1, $2 }'
}
phase tests run_tests "$@"
print_slowest_tests
if [ -n "$passed_on_retry" ]; then
  echo "== Passed only on another try (each is a fault to find):"
  echo "$passed_on_retry" | sed 's/^/  /'
fi
print_phases
exit "$status"
