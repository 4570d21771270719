#!/usr/bin/env bash
# Checks what a built vydatatypes exports: the three module entry points, every JNI function, and
# nothing of the libraries it is built on, nor any unique symbol.
#   exports.sh LIBRARY            a shared object, read with nm
#   exports.sh LIBRARY OBJDUMP    a DLL, read from its export table with that objdump
set -u
if (($# > 1)); then
    table=$("$2" -p "$1")
    symbols=$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/s/^\s*\[ *[0-9]*\] //p' <<<"$table")
    # The address of each exported name, through its ordinal.
    declare -A ordinal address
    while read -r line; do
        [[ $line =~ ^\[\ *([0-9]+)\]\ (.+)$ ]] && ordinal[${BASH_REMATCH[2]}]=${BASH_REMATCH[1]}
    done < <(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$table")
    while read -r line; do
        [[ $line =~ ^\[\ *([0-9]+)\]\ \+base\[\ *[0-9]+\]\ ([0-9a-f]+)\ Export\ RVA ]] &&
            address[${BASH_REMATCH[1]}]=${BASH_REMATCH[2]}
    done < <(sed -n '/^Export Address Table -- Ordinal Base/,/^$/p' <<<"$table")
    addressOf() { echo "${address[${ordinal[$1]:-none}]:-none}"; }
else
    symbols=$(nm -D --defined-only "$1" | awk '{print $3}')
    # A unique symbol, such as a static of an inline function, is one the whole process shares.
    unique=$(nm -D --defined-only "$1" | awk '$2 == "u" {print $3}' | head -5)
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
# A host built with another compiler looks for the shut-down function under that compiler's name.
if (($# > 1)); then
    shutdown=$(addressOf _Z19vydatatypesShutdownv)
    [[ $shutdown != none && $(addressOf '?vydatatypesShutdown@@YAXXZ') == "$shutdown" ]] ||
        fail "not exported as the same function: ?vydatatypesShutdown@@YAXXZ"
fi
# One set-up, four functions for each of the 47 tested types, and two readers of text.
jni=$(grep -c '^Java_' <<<"$symbols")
((jni == 191)) || fail "$jni JNI functions are exported instead of 191"
[[ -z ${unique:-} ]] || fail "exported as unique: $unique"
foreign=$(grep -E '^_Z(T[ISV])?N?K?(St|5boost|3tbb|9__gnu_cxx)' <<<"$symbols" | head -5)
[[ -z $foreign ]] || fail "exported from a dependency: $foreign"

exit $((failures > 0))
