#!/usr/bin/env bash
# Checks what a built vydatatypes exports: the three module entry points, every JNI function, and
# nothing of the libraries it is built on.
#   exports.sh LIBRARY            a shared object, read with nm
#   exports.sh LIBRARY OBJDUMP    a DLL, read from its export table with that objdump
set -u
if (($# > 1)); then
    symbols=$("$2" -p "$1" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/s/^\s*\[ *[0-9]*\] //p')
else
    symbols=$(nm -D --defined-only "$1" | awk '{print $3}')
fi
failures=0
fail() {
    echo "$1"
    ((++failures))
}

# The shut-down function has the C++ name of a function outside any namespace.
for name in NVInitialize_vydatatypes NVTerminate_vydatatypes _Z19vydatatypesShutdownv \
    Java_com_quorvane_test_vy_types_Utils_initializeVydatatypesLib; do
    grep -qx "$name" <<<"$symbols" || fail "not exported: $name"
done
# One set-up, four functions for each of the 47 tested types, and two readers of text.
jni=$(grep -c '^Java_' <<<"$symbols")
((jni == 191)) || fail "$jni JNI functions are exported instead of 191"
foreign=$(grep -E '^_Z(T[ISV])?N?K?(St|5boost|3tbb|9__gnu_cxx)' <<<"$symbols" | head -5)
[[ -z $foreign ]] || fail "exported from a dependency: $foreign"

exit $((failures > 0))
