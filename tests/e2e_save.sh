#!/usr/bin/env bash
# The PDF save against targets and failures that only a private mount
# namespace makes without touching the machine: device nodes (and a link to
# one) in a disk of the test's own, a disk that is read-only (no new file can
# be made), a disk that fills up while the PDF is written, and a target with a
# file mounted over it, which the finished file cannot be renamed over. Each
# case writes a Zodiac reading through the program's own PDF writer
# (print_zodiac --pdf) and passes when the writer ends with status 1 and one
# line naming the path and the step that failed, and the disk is left exactly
# as it was: the old file whole, a device still the same device, no temporary
# file. A plain save on the same disk works. Skipped (77) where no mount
# namespace can be made.
set -euo pipefail
: "${VELWYN_BUILD_DIR:?}"

if [ -z "${VELWYN_SAVE_NAMESPACE:-}" ]; then
    if ! unshare -m --propagation private true 2>/dev/null; then
        echo "e2e_save: no mount namespace can be made here (unshare -m); skipped"
        exit 77
    fi
    exec unshare -m --propagation private env VELWYN_SAVE_NAMESPACE=1 bash "$0" "$@"
fi

work=$(mktemp -d /tmp/velwyn-save.XXXXXX)
source "$(dirname "$0")/e2e-common.sh"
cleanup() {
    umount -R "$work/disk" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

writer=$VELWYN_BUILD_DIR/tests/print_zodiac
[ -x "$writer" ] || cmake --build "$VELWYN_BUILD_DIR" --target print_zodiac >/dev/null
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"

disk=$work/disk
target=$disk/reading.pdf
# A fresh disk of $1 bytes holding an old file at the target.
fresh_disk() { # size
    umount -R "$disk" 2>/dev/null || true
    mkdir -p "$disk"
    mount -t tmpfs -o "size=$1,mode=755" tmpfs "$disk"
    printf 'the old file\n' >"$target"
}
# Every entry of the disk with its kind, mode, device numbers and content.
listing() {
    (cd "$disk" && find . -printf '%y %m %P %l\n' | sort &&
        find . -type c -printf '%P ' -exec stat -c '%t:%T' {} \; &&
        find . -type f -print0 | sort -z | xargs -0 -r sha256sum)
}

# Writes the PDF to the target; the case passes when the writer fails with
# one line naming the target and holding $1, and the disk is unchanged.
refused() { # words of the message
    listing >"$work/before"
    local rc=0
    timeout 60 "$writer" --pdf "$target" 2>"$work/err" >/dev/null || rc=$?
    grep -v '^QStandardPaths' "$work/err" >"$work/message" || true
    [ "$rc" -eq 1 ] || { echo "status $rc" >&2; cat "$work/err" >&2; return 1; }
    [ "$(wc -l <"$work/message")" -eq 1 ] && grep -qF "$target" "$work/message" &&
        grep -qF "$1" "$work/message" || { cat "$work/message" >&2; return 1; }
    listing | diff -u "$work/before" - >&2
}

say "a plain save"
fresh_disk 1m
check "the PDF replaces the old file" timeout 60 "$writer" --pdf "$target"
check "the file is a PDF and nothing else is on the disk" \
    eval '[ "$(head -c 5 "$target")" = "%PDF-" ] && [ "$(ls -A "$disk")" = reading.pdf ]'

say "targets that are not files"
fresh_disk 1m
rm "$target"
mknod "$target" c 1 3
check "a device node is refused and stays the same device" refused "it is a device, not a regular file"
rm "$target"
mknod "$disk/null" c 1 3
ln -s null "$target"
check "a link to a device node is refused" refused "which is a device, not a regular file"
rm "$target" "$disk/null"
mknod "$disk/disk" b 7 0
ln -s "$disk/disk" "$target"
check "a link to a block device is refused" refused "which is a device, not a regular file"

say "a step that fails"
fresh_disk 1m
mount -o remount,ro "$disk"
check "read-only disk: no new file can be made" refused "no new file can be made in its folder"
# The old file and the PDF's first pages fit; the whole PDF (about 21 kB) does not.
fresh_disk 12k
check "full disk: the PDF could not be written" refused "could not be written"
fresh_disk 1m
printf 'the file mounted over the target\n' >"$work/mounted"
mount --bind "$work/mounted" "$target"
check "a target that cannot be renamed over: not replaced" refused "could not be replaced"
check "the mounted file is whole" grep -qx 'the file mounted over the target' "$target"
umount "$target"
check "the old file is whole" grep -qx 'the old file' "$target"

finish
