#!/usr/bin/env bash
# The leaderboard's list ends on whole rows, in both tabs, at every shape of window: where it opens and at its far end,
# every row in view shows whole, as tall as the others, with no sliver of the next one under the divider.
set -u
bin=$1
status=0
open=$'until StartCollectPopup\ntap StartCollectPopup/Collect\nwait 2\ntap SpaceMapButton\nuntil EventEndsSoonPopup\n'
open+=$'wait 1\nback\nwait 1\ntap Leaderboards\nuntil LeaderboardsPopup/OwnRow\nwait 1.5\n'
for size in 720x1280 720x1680 768x1024 900x1000; do
    script=$open
    for tab in GlobalTab EventTab; do
        script+=$"tap $tab"$'\nuntil LeaderboardsPopup/OwnRow\nwait 1.5\ntree\nscroll Place9\nwait 3\ntree\nscroll Place0\nwait 3\n'
    done
    trees=$("$bin/glimmerfen-playtest" --save tests/saves/season_won --date 2027-03-06T23:00 --size "$size" <<< "$script") || {
        echo "At $size: the leaderboard did not open and scroll as it should"
        status=1
        continue
    }
    view=0
    while read -r tree; do
        view=$((view + 1))
        heights=$(grep -oE '/List/Column/Place[0-9]+","rect":\[[0-9-]+,[0-9-]+,[0-9]+,[0-9]+\]' <<< "$tree" |
            sed -E 's/.*,([0-9]+)\]$/\1/' | sort -n | uniq)
        lowest=$(head -1 <<< "$heights")
        highest=$(tail -1 <<< "$heights")
        if [[ -z $heights ]]; then
            echo "At $size, view $view: no row in view"
            status=1
        elif ((highest - lowest > 1)); then
            echo "At $size, view $view: a row is cut to $lowest of $highest"
            status=1
        fi
    done <<< "$trees"
done
exit $status
