# Nothing left beside the progress file stops a save, and a save that cannot be written is told on every screen
# until one succeeds again.
play() { playtest --offline --no-draw --data data "$@"; }
mkdir data
play <<<$'set tutorial done\nset coins 3000\nframes 5'

# A folder where a save once wrote its temporary is in nobody's way: the round's best and coins are kept.
mkdir data/UserDefaults.xml.tmp
play <<'PLAY'
round 1
autoplay 3000
frames 100
expect texts lacks Progress cannot be saved
PLAY
play <<'PLAY'
expect best > 0
expect coins > 3000
PLAY

# On a full disk the notice says so, in the menu and in a round.
(
    trap '' XFSZ
    ulimit -f 1
    play <<'PLAY'
set coins 3500
frames 2
expect texts has Progress cannot be saved
expect texts has The disk is full.
round 1
expect texts has The disk is full.
PLAY
) 2>err
grep -q 'cannot save .*UserDefaults.xml: cannot write .*UserDefaults.xml.tmp-.*: File too large' err

# A folder put in place of the file while the game runs stops its saves; once it is gone, the next save goes through
# with everything since, and the notice goes with it.
coproc GAME { play 2>/dev/null; }
printf 'frames 1\nstate\n' >&"${GAME[1]}"
read -r _ <&"${GAME[0]}"
rm data/UserDefaults.xml
mkdir data/UserDefaults.xml
printf 'set coins 3600\nframes 2\nexpect texts has Something is in the way of the save file.\nstate\n' >&"${GAME[1]}"
read -r _ <&"${GAME[0]}"
rmdir data/UserDefaults.xml
printf 'set coins 3700\nframes 2\nexpect texts lacks Progress cannot be saved\n' >&"${GAME[1]}"
eval "exec ${GAME[1]}>&-"
wait "$GAME_PID"
play <<<$'expect coins == 3700\nexpect best > 0'
