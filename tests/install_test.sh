#!/usr/bin/env bash
# An installed game runs from its own folder, without its debugging information.
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null || exit 1
failures=0
for program in glimmerfen glimmerfen-server; do
    if readelf -S "$prefix/bin/$program" | grep -q '\.debug_'; then
        echo "$program was installed with its debugging information"
        failures=$((failures + 1))
    fi
done
if ! said=$("$prefix/bin/glimmerfen" --version) || [[ $said != "Glimmerfen "* ]]; then
    echo "The installed game did not start: $said"
    failures=$((failures + 1))
fi
exit $((failures > 0))
