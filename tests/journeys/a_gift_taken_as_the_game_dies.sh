# A gift taken in the moment before the game is killed pays once or waits in the inbox, whatever the disk was doing:
# its coins and its mark as paid reach the disk in one save. Here the disk hangs in the sync of that save.
troubles=$(dirname "$(command -v playtest)")/../lib/libdisk_troubles.so
play() { playtest --sandbox --no-draw --data data "$@"; }
open_inbox=$'frames 2\npress 1\nframes 70\npress 2\nframes 30\npress 6666\nframes 10'
gift='Kalliope sent you 200 coins!'
mkdir data

# The sandbox's friends write four messages in each run, the third of them the gift. From the moment that "held"
# exists, no save of the progress reaches the disk.
coproc GAME {
    export HOLD_SYNC_OF=UserDefaults.xml HOLD_SYNC_FROM=$PWD/held LD_PRELOAD=$troubles \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
    exec playtest --sandbox --no-draw --data data 2>/dev/null
}
game=$GAME_PID
cat >&"${GAME[1]}" <<PLAY
set tutorial done
set coins 100
frames 2
press 1
frames 70
press 23
press 1
frames 130 until texts has Daidalos
press 0
press 2
press 6666
frames 10
expect texts has $gift
state
PLAY
read -r -t 60 _ <&"${GAME[0]}"
touch held
printf 'press 1002\nstate\n' >&"${GAME[1]}"
read -r -t 60 _ <&"${GAME[0]}" || true
kill -KILL $game
wait $game || true

# Paid, or still there to be taken, before the four new messages of this run; and then paid once.
printf '%s\nstate\n' "$open_inbox" | play >after
/usr/bin/python3 - "$gift" <<'CHECK'
import json, sys
state = json.loads(open("after").read().splitlines()[-1])
found = (state["coins"], sys.argv[1] in state["texts"])
assert found in ((100, True), (300, False)), f"coins and gift after the kill: {found}"
CHECK
if grep -qF "$gift" after; then
    printf '%s\npress 1003\nexpect coins == 300\nexpect texts lacks %s\n' "$open_inbox" "$gift" | play
fi
