# A data folder that may be written but not read cannot be held against a second copy, so no copy starts on it. One
# that becomes so while the game runs still takes every save, and none is told as failed.
# Permissions bind only a player who is not root.
as_player() {
    if [ "$(id -u)" -eq 0 ]; then setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; else "$@"; fi
}
play() { as_player playtest --offline --no-draw --data data "$@"; }
chmod 0711 .
mkdir data
[ "$(id -u)" -ne 0 ] || chown nobody data

chmod 0300 data
if play <<<'frames 1' 2>err; then echo 'started on a folder that it cannot hold'; exit 1; fi
cat err
[ "$(wc -l <err)" -eq 1 ]
grep -q 'cannot hold the data folder .* against a second copy of the game: Permission denied' err

chmod 0700 data
coproc GAME { play 2>err; }
printf 'set tutorial done\nset coins 5\nstate\n' >&"${GAME[1]}"
read -r _ <&"${GAME[0]}"  # the game holds the folder
chmod 0300 data
printf 'set coins 6\nframes 1\n' >&"${GAME[1]}"
eval "exec ${GAME[1]}>&-"
wait "$GAME_PID"
cat err
if grep -q 'cannot save' err; then exit 1; fi
chmod 0700 data
play <<<'expect coins == 6'
