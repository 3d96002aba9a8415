#!/usr/bin/env bash
# A web service whose host nobody knows is said in one line as the game starts, which then plays on offline, as it does
# when the web is away. Runs itself again in a network of its own that reaches nothing, so that no server is asked.
# Usage: unknown_host_test.sh BIN_DIR
set -u
bin=$(realpath "$1")
if [[ ${2:-} != --inside ]]; then
    unshare --user --map-root-user --net true 2>/dev/null || {
        echo "No network of our own can be made here"
        exit 77
    }
    exec unshare --user --map-root-user --net "$0" "$bin" --inside
fi

settings=$(mktemp)
trap 'rm -f "$settings"' EXIT
echo '{"service_url": "http://service.glimmerfen.invalid"}' >"$settings"
log=$(printf '%s\n' 'wait 30' 'restart' 'wait 5' | "$bin/glimmerfen-playtest" --save tests/saves/middle \
    --settings "$settings" --verbose 2>&1)
status=$?
said=$(grep -c 'The web service http://service.glimmerfen.invalid cannot be found' <<<"$log")
# Once in each of the two runs, however often the clock asks for the time.
if [[ $status != 0 || $said != 2 ]]; then
    echo "Played with status $status, and said so $said times:"
    grep -E 'Error|Fault|cannot' <<<"$log" | head -20
    exit 1
fi
