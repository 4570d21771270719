#!/usr/bin/env bash
# Installs the build whose folder is the argument, moves the installation, and builds and runs
# examples/client against it, with every installed header. Before that, an install into the
# checkout and one from a build that was never built must be refused, having written nothing.
set -euo pipefail
checkout=$(realpath "$(dirname "$0")/..")
work=$(mktemp -d)
inside=build/refused-${work##*/}
trap 'rm -rf "$work" "${checkout:?}/$inside"' EXIT

# refused PATTERN PREFIX WRITTEN... [-- OPTION...]: an install of the build with those options
# fails with a message that matches, and writes none of the paths.
refused() {
    local pattern=$1 prefix=$2 output path written=() options=()
    shift 2
    while (($#)) && [[ $1 != -- ]]; do written+=("$1") && shift; done
    (($# == 0)) || options=("${@:2}")
    if output=$(cmake --install "$build" --prefix "$prefix" "${options[@]}" 2>&1); then
        echo "installed into $prefix, which should have been refused"
        exit 1
    fi
    # CMake breaks long messages into lines.
    if ! tr -s ' \n' '  ' <<<"$output" | grep -qF "$pattern"; then
        echo "refused to install into $prefix without saying '$pattern':"
        echo "$output"
        exit 1
    fi
    for path in "${written[@]}"; do
        [[ ! -e $path ]] || { echo "the refused install wrote $path" && exit 1; }
    done
}

build=$1
ln -s "$checkout/tests" "$work/link"
# Installed into the checkout itself, the files would be hard to tell from the sources: only the
# check runs, for a component that has no files.
refused "it is the checkout" "$checkout" "$checkout/lib" "$checkout/share" \
    "$checkout/include/vyhost" -- --component nothing
# Through a link, and out of its target again, which is where the system goes.
refused "it is the checkout" "$work/link/../$inside" "$checkout/$inside"
# A name that holds what a path's list of parts would read as its separator, and as "..".
refused "it is the checkout" "$checkout/$inside/..;..;..;..;..;..;..;..;..;..;..;..;..;..;..;.." \
    "$checkout/$inside"
build=$work/unbuilt
cmake -S "$checkout" -B "$build" -G Ninja -DVY_BUILD_TESTS=OFF >/dev/null
refused "Build it first: cmake --build $build --target vydatatypes vyhost vyhost_jar" \
    "$work/unbuilt-prefix" "$work/unbuilt-prefix"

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
