#!/usr/bin/env bash
# Each kind of mistake ends a program with a non-zero status and a message that names it.
set -u
bin=$1
failures=0

refuses() {
    local wanted=$1 script=$2 said
    shift 2
    if said=$(printf '%b\n' "$script" | "$@" 2>&1); then
        said="(success) $said"
    elif [[ $said == *"$wanted"* ]]; then
        return
    fi
    echo "$* should have refused with \"$wanted\", but said: $said"
    failures=$((failures + 1))
}

sample=("$bin/glimmerfen-playtest" --content tests/engine/sample)
refuses --bogus '' "$bin/glimmerfen" --bogus
refuses '"wide"' '' "$bin/glimmerfen" --size wide
refuses '"someday"' '' "${sample[@]}" --date someday
refuses 'line 2: dance: there is no such command' 'wait 1\ndance' "${sample[@]}"
refuses 'line 3: tap Gems: Gems is covered or disabled' 'restart\nuntil Sample\ntap Gems' "${sample[@]}"
refuses 'Card4 is not visible' 'until Sample\ntap Card4' "${sample[@]}"
refuses 'layouts/screens/sdk.xml:3: Node has no attribute colour' 'wait 1' \
    "$bin/glimmerfen-playtest" --content tests/engine/broken
exit $((failures > 0))
