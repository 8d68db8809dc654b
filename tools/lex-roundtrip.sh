#!/bin/sh
# Builds tools/lex-roundtrip.cpp against the token sources and runs it on the given
# directories (default: Debian's packaged crate sources).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
out=${LEX_ROUNDTRIP_BUILD:-"$here/build-tokens"}
mkdir -p "$out"
${CXX:-g++} -std=c++20 -O2 -Wall -Wextra -Wpedantic -I"$here/src" \
  "$here/tools/lex-roundtrip.cpp" "$here"/src/tokens/*.cpp -o "$out/lex-roundtrip"
if [ "$#" -eq 0 ]; then set -- /usr/share/cargo/registry; fi
exec "$out/lex-roundtrip" "$@"
