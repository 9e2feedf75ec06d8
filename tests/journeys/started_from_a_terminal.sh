# A game started from a terminal ends well however the terminal leaves it: with its standard streams closed it still
# starts, and ends on TERM, and a hang-up, as when the terminal is closed, saves and ends the game as TERM does.
source "$(dirname "${BASH_SOURCE[0]}")/bare_x_server.bash"
start_x_server 1280x800

# play REDIRECTIONS SIGNAL: opens the game until its menu has had time to show, and ends it with SIGNAL.
play() {
    rm -rf data
    eval "aiora --offline --data data $1 &"
    game=$!
    timeout 60 xdotool search --sync --name '^Aiora$' >/dev/null
    sleep 3
    kill -"$2" $game
    status=0
    timeout 30 tail --pid=$game -f /dev/null || { echo "still running after $2"; kill -KILL $game; }
    wait $game || status=$?
    game=
    echo "$1, $2: exit $status"
    [ $status -eq 0 ] && [ -s data/UserDefaults.xml ]
}

play '>&- 2>&-' TERM
play '<&- >&- 2>&-' TERM
play '2>err' HUP
cat err
