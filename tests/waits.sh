#!/usr/bin/env bash
# Fails if a program or library built for Windows holds the C++ runtime's waits on atomics: those
# of atomic wait and notify, std::latch, std::barrier and the semaphores, which std::jthread's stop
# state uses too. MinGW's runtime waits for them through a fallback that can lose a wake-up, and a
# thread left waiting hangs its program. Threads there wait on mutexes and condition variables.
#   waits.sh NM FILE...
set -u
nm=$1
shift
# The C++ runtime's pool of waiters, its waits and notifications, and the types built on them.
pattern='__waiter_pool|__wait_impl|__notify_impl|__atomic_(wait|notify)_address'
pattern+='|St5latch|St7barrier|St18counting_semaphore|__(atomic|platform)_semaphore'
failures=0
for file; do
    symbols=$("$nm" "$file") || exit 1
    # Without a table of symbols, nothing could be found.
    if ! grep -q ' [Tt] ' <<<"$symbols"; then
        echo "$file: no symbols to look through"
        ((++failures))
        continue
    fi
    found=$(awk '$NF !~ /^\./ {print $NF}' <<<"$symbols" | grep -E "$pattern" | sort -u | head -5)
    if [[ -n $found ]]; then
        echo "$file waits on atomics:"
        sed 's/^/    /' <<<"$found"
        ((++failures))
    fi
done
exit $((failures > 0))
