#!/usr/bin/env bash
# Builds the client (Release) and runs it; arguments go to qmclient (try --help).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh" "$root/build/release" Release >&2
exec "$root/build/release/qmclient" "$@"
