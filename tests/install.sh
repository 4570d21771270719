#!/usr/bin/env bash
# Installs the build whose folder is the argument, moves the installation, and builds and runs
# examples/client against it, with every installed header.
set -euo pipefail
work=$1/install-test
rm -rf "$work"

cmake --install "$1" --prefix "$work/elsewhere" >/dev/null
mv "$work/elsewhere" "$work/prefix"
(cd "$work/prefix/include" && find . -name '*.h' -printf '#include "%P"\n') >"$work/everything.h"
echo "add_compile_options(-include $work/everything.h)" >"$work/everything.cmake"
cmake -S "$(dirname "$0")/../examples/client" -B "$work/build" -G Ninja \
    -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_PROJECT_INCLUDE="$work/everything.cmake"
cmake --build "$work/build"
diff <("$work/build/client") - <<EXPECTED
dashed: 1
Finite: [0.5] as com.quorvane.vy.types.VYDouble
NORVIX:vy:shaped_arrays:PatchFacesRange
EXPECTED
