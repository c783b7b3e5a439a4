#!/usr/bin/env bash
# Payload figures against cp on a 512 MiB archive: writing a payload whose collection holds it
# (writeBinaryContent), reading it back out through QFile::copy("installer://..."), and how long
# locating the payload takes (it reads only the file's tail and index).
set -euo pipefail
source "$(dirname "$0")/benchlib.sh"

make_file "$work/data.7z" 512

ours=$(best_seconds "$work/installer" "$bench" writepayload "$work/data.7z" "$work/installer")
theirs=$(best_seconds "$work/copy" cp "$work/data.7z" "$work/copy")
report "writeBinaryContent, 512 MiB collection" "$ours" "$theirs"

ours=$(best_seconds "$work/extracted" "$bench" extract "$work/installer" \
  installer://org.example.tool/data.7z "$work/extracted")
cmp "$work/data.7z" "$work/extracted"
theirs=$(best_seconds "$work/copy" cp "$work/data.7z" "$work/copy")
report "QFile::copy from installer://, 512 MiB" "$ours" "$theirs"

printf '%-44s %s\n' "binaryLayout of the 512 MiB payload" "$("$bench" layout "$work/installer")"
