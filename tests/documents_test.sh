#!/usr/bin/env bash
# A saved game given to the playtest is played from, saved again and printed back whole, its numbers exact.
set -u
bin=$1
failures=0

# The folder's main document, once the start of play has saved it, must begin with `wanted`.
begins() {
    local save=$1 wanted=$2 said
    said=$(printf 'wait 1\ndocument Data\n' | "$bin/glimmerfen-playtest" --save "tests/saves/$save" 2>&1)
    if [[ $said != "$wanted"* ]]; then
        echo "$save should have begun with $wanted, but said: ${said:0:300}"
        failures=$((failures + 1))
    fi
}

begins middle '{"version":6,"FirstSaveSynchronized":1803816000,"LastSaveSynchronized":1803988800,"SaveCount":1201,'
begins late '{"version":6,"FirstSaveSynchronized":1801396800,"LastSaveSynchronized":1803988800,"SaveCount":24001,"ResourcesData":{"NoAds":false,"Diamonds":900,"Money":0,"SpecialMoney":[4.000142762917112e+31,3e+06,'
exit $((failures > 0))
