#!/usr/bin/env bash
# The creature store opens at the end of its list. At every shape of window, the list's top edge there falls on the top
# of a card: every card in view shows whole, as tall as the others.
set -u
bin=$1
status=0
for save in middle late classic; do
    for size in 720x1280 720x1680 768x1024 900x1000; do
        tree=$(printf 'until CreatureStoreButton\nwait 1\ntap CreatureStoreButton\nuntil CreatureStorePopup\nwait 1.5\ntree\n' |
            "$bin/glimmerfen-playtest" --save "tests/saves/$save" --size "$size") || {
            echo "$save at $size: the store did not open"
            status=1
            continue
        }
        heights=$(grep -oE '/List/Regions/Region/Creature[0-9]+","rect":\[[0-9]+,[0-9]+,[0-9]+,[0-9]+\]' <<< "$tree" |
            sed -E 's/.*,([0-9]+)\]$/\1/' | sort -n | uniq)
        [[ -n $heights ]] || {
            echo "$save at $size: no card in view"
            status=1
            continue
        }
        lowest=$(head -1 <<< "$heights")
        highest=$(tail -1 <<< "$heights")
        if ((highest - lowest > 1)); then
            echo "$save at $size: a card is cut to $lowest of $highest"
            status=1
        fi
    done
done
exit $status
