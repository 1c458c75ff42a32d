#!/usr/bin/env bash
# Runs a command (a test, or the benchmarks) with an empty /dev/shm of its
# own. PortAudio tries JACK at every start, and libjack keeps a locked
# database in /dev/shm: a program killed while it holds that lock leaves every
# later PortAudio start on the machine waiting, and its music silent. With a
# private /dev/shm no lock left on the machine reaches the command, and none
# it leaves outlives it. Where no mount namespace can be made, the command
# runs as it is.
set -euo pipefail
if [ -z "${VELWYN_PRIVATE_SHM:-}" ] && unshare -m --propagation private true 2>/dev/null; then
    exec unshare -m --propagation private env VELWYN_PRIVATE_SHM=1 bash -c '
        mount -t tmpfs -o size=256m,mode=1777 tmpfs /dev/shm 2>/dev/null || true
        exec "$@"' bash "$@"
fi
exec "$@"
