# A disk whose sync never returns keeps the game from ending for a few seconds at most: TERM ends it, the log names
# the file that could not be saved, and the file holds the save before. A game that can start no thread saves all the
# same, on its own thread.
source "$(dirname "${BASH_SOURCE[0]}")/bare_x_server.bash"
troubles=$(dirname "$(command -v playtest)")/../lib/libdisk_troubles.so
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
start_x_server 1280x800

playtest --offline --no-draw --data data <<<'set coins 700'
HOLD_SYNC_OF=UserDefaults.xml LD_PRELOAD=$troubles aiora --offline --data data 2>err &
game=$!
timeout 60 xdotool search --sync --name '^Aiora$' >/dev/null
sleep 3
kill -TERM $game
timeout 30 tail --pid=$game -f /dev/null || { echo "still running 30 s after TERM"; exit 1; }
wait $game
game=
cat err
[ "$(grep -c 'gave up waiting for .*/UserDefaults.xml to be saved' err)" -eq 1 ]
playtest --offline --no-draw --data data <<<'expect coins == 700'

rm -rf data
NO_NEW_THREADS=1 LD_PRELOAD=$troubles playtest --offline --no-draw --data data 2>err <<'PLAY'
set coins 800
frames 2
background
foreground
set coins 900
PLAY
grep -q 'cannot start the thread that writes saves' err
playtest --offline --no-draw --data data <<<'expect coins == 900'
