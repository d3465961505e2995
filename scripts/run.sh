#!/usr/bin/env bash
# Installs what is missing, builds the program (not its tests) and starts it
# on its default database.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
prepare_program
print_phases
exec "$BUILD_DIR/app/quorvane" "$@"
