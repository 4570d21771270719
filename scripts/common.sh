# Shared by the scripts: moves to the top of the checkout and offers `need` and `build`.
# Everything here writes to standard error, which leaves standard output to the programs.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
    local package missing=()
    for package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

need_to_build() {
    need g++ cmake ninja-build libboost-dev libtbb-dev default-jdk-headless libgtest-dev \
        libbenchmark-dev locales
}

# build PRESET [TARGET...]: configures build/PRESET if need be and builds the targets, or all.
build() {
    local preset=$1
    shift
    need_to_build
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2
    cmake --build "build/$preset" ${1:+--target "$@"} >&2
}
