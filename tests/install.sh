#!/usr/bin/env bash
# Installs the build whose folder is the argument, moves the installation, and builds and runs
# examples/client against it, with every installed header. Before that, an install into the
# checkout and one from a build that was never built must be refused, having written nothing.
set -euo pipefail
checkout=$(realpath "$(dirname "$0")/..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# refused PATTERN BUILD PREFIX [WRITTEN...]: the install fails with a message that matches, and
# writes none of the paths.
refused() {
    local pattern=$1 build=$2 prefix=$3 output path
    shift 3
    if output=$(cmake --install "$build" --prefix "$prefix" 2>&1); then
        echo "installed into $prefix, which should have been refused"
        exit 1
    fi
    # CMake breaks long messages into lines.
    if ! tr -s ' \n' '  ' <<<"$output" | grep -qF "$pattern"; then
        echo "refused to install into $prefix without saying '$pattern':"
        echo "$output"
        exit 1
    fi
    for path; do
        [[ ! -e $path ]] || { echo "the refused install wrote $path" && exit 1; }
    done
}

ln -s "$checkout" "$work/link"
refused "it is the checkout" "$1" "$checkout" "$checkout/lib" "$checkout/share" "$checkout/include/vyhost"
inside=build/refused-${work##*/}
refused "it is the checkout" "$1" "$work/link/$inside" "$checkout/$inside"
cmake -S "$checkout" -B "$work/unbuilt" -G Ninja -DVY_BUILD_TESTS=OFF >/dev/null
refused "Build it first: cmake --build $work/unbuilt --target vydatatypes vyhost vyhost_jar" \
    "$work/unbuilt" "$work/unbuilt-prefix" "$work/unbuilt-prefix"

cmake --install "$1" --prefix "$work/elsewhere" >/dev/null
mv "$work/elsewhere" "$work/prefix"
(cd "$work/prefix/include" && find . -name '*.h' -printf '#include "%P"\n') >"$work/everything.h"
echo "add_compile_options(-include $work/everything.h)" >"$work/everything.cmake"
cmake -S "$checkout/examples/client" -B "$work/build" -G Ninja \
    -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_PROJECT_INCLUDE="$work/everything.cmake"
cmake --build "$work/build"
diff <("$work/build/client") - <<EXPECTED
dashed: 1
Finite: [0.5] as com.quorvane.vy.types.VYDouble
NORVIX:vy:shaped_arrays:PatchFacesRange
EXPECTED
