# Shared by the scripts: moves to the top of the checkout and offers `need` and `build`.
# Everything here writes to standard error, which leaves standard output to the programs.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Whether `as_root` can run a command.
can_be_root() {
    ((EUID == 0)) || command -v sudo >/dev/null
}

# stop_for_root WHAT DO COMMAND: for where neither root nor sudo can help, says what is wrong and
# the command that mends it as root, and stops.
stop_for_root() {
    echo "$1" >&2
    echo "$2 as root, then run this again:" >&2
    echo "    su -c '$3'" >&2
    exit 1
}

# quietly LOG WHAT COMMAND...: says in one line what is being done, and runs the command with all
# its output kept in build/setup/LOG.log, which is shown only when the command fails. `set -e` does
# not hold within the command, which must stop at its first failure by itself.
quietly() {
    local log=build/setup/$1.log what=$2 status=0
    shift 2
    mkdir -p build/setup
    echo "$what (its output: $log)" >&2
    "$@" >"$log" 2>&1 || status=$?
    ((status)) || return 0
    cat "$log" >&2
    echo "Failed, with status $status: $what. Its output is above and in $log." >&2
    return "$status"
}

# need PACKAGE...: installs those of the Debian packages that are missing, as root or with sudo.
# When neither can, names them and the command that installs them, and stops.
need() {
    local package missing=()
    for package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if can_be_root; then
        quietly apt "Installing the Debian packages that scripts/${0##*/} needs: ${missing[*]}" \
            install_packages "${missing[@]}" && return 0
        # Root has done what it can, and its log says why that failed; where sudo failed, su may do.
        ((EUID != 0)) || exit 1
    fi
    stop_for_root "These Debian packages are missing: ${missing[*]}" "Install them" \
        "apt-get update && apt-get install --no-install-recommends ${missing[*]}"
}

install_packages() {
    as_root apt-get update -qq &&
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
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
