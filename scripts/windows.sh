# Used by scripts/test: prepares the cross-build for Windows, and Wine to run it.

dependencies=$PWD/build/windows-dependencies

# cross_build NAME SOURCE OPTION...: builds a dependency for Windows and installs it.
cross_build() {
    local folder=$dependencies/work/$1 source=$2
    shift 2
    cmake -S "$source" -B "$folder" -G Ninja --toolchain "$PWD/cmake/MinGW.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$dependencies" "$@" &&
        cmake --build "$folder" --target install
}

# Unpacks Debian's source package of oneTBB, without adding to the machine's list of sources.
fetch_tbb() (
    mkdir -p "$dependencies/work/apt/lists/partial" &&
        cd "$dependencies/work/apt" &&
        apt-get indextargets --format 'deb-src $(REPO_URI) $(RELEASE) $(COMPONENT)' \
            'Created-By: Packages' 'Origin: Debian' | sort -u >sources.list &&
        options=(-qq -o Dir::Etc::SourceList="$PWD/sources.list" -o Dir::Etc::SourceParts=/dev/null
            -o Dir::State::Lists="$PWD/lists" -o Dir::Cache="$PWD/cache" -o APT::Sandbox::User=root) &&
        apt-get "${options[@]}" update &&
        apt-get "${options[@]}" source --download-only onetbb &&
        rm -rf ../onetbb &&
        dpkg-source --extract onetbb_*.dsc ../onetbb
)

# oneTBB from Debian's source, and GoogleTest, built for Windows.
build_dependencies() {
    fetch_tbb &&
        cross_build tbb "$dependencies/work/onetbb" -DTBB_TEST=OFF -DTBB_STRICT=OFF -DTBBMALLOC_BUILD=OFF &&
        cross_build googletest /usr/src/googletest -DBUILD_GMOCK=OFF &&
        # Only Boost's headers are used, and they serve every platform.
        ln -sfn /usr/include/boost "$dependencies/include/boost" &&
        touch "$dependencies/complete"
}

prepare_windows() {
    need_to_build
    need g++-mingw-w64-x86-64-posix wine wine64 dpkg-dev googletest
    if [[ ! -f $dependencies/complete ]]; then
        if [[ -z $(apt-get indextargets) ]]; then
            can_be_root || stop_for_root "The lists of Debian's packages are empty." "Read them" \
                "apt-get update"
            quietly apt-lists "Reading the lists of Debian's packages" as_root apt-get update -qq
        fi
        quietly windows-dependencies \
            "Building Debian's oneTBB and GoogleTest for Windows, into build/windows-dependencies" \
            build_dependencies
    fi

    local dll folder
    export WINEPREFIX=$dependencies/wine WINEDEBUG=-all WINEPATH=Z:$dependencies/bin
    for dll in libstdc++-6.dll libwinpthread-1.dll; do
        folder=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")
        WINEPATH+=";Z:$(realpath "$folder")"
    done
    # Made ahead, or every test that starts at once would try to.
    [[ -d $WINEPREFIX ]] ||
        quietly wine "Starting Wine for the first time, in build/windows-dependencies/wine" \
            wine wineboot --init
}

# Starts the Wine server ahead of the tests, and the programs that Wine starts beside the first
# program of a session. These outlive that program, holding the output it was given: started by a
# test, they would keep CTest waiting for the end of that test's output as long as they live, so
# that the test lasted as long as the whole run, and a test that hangs would take it along. The
# server ends a minute after the last program; one already running is kept.
start_wine() {
    wineserver -p60 </dev/null >/dev/null 2>&1 || true
    wine cmd /c exit </dev/null >/dev/null 2>&1
}
