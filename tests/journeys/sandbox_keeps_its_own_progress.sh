# The sandbox's sample rewards are real coins. Without --data its progress is kept in a folder of its own beside the
# player's, which it leaves as it was.
source "$(dirname "${BASH_SOURCE[0]}")/bare_x_server.bash"
start_x_server 1280x800
export XDG_DATA_HOME=$PWD/xdg

# play OPTIONS...: opens the game until its menu has had time to show, and closes the window.
play() {
    aiora "$@" 2>err &
    game=$!
    timeout 60 xdotool search --sync --name '^Aiora$' >/dev/null
    sleep 5
    kill -TERM $game
    wait $game
    game=
    cat err
}
contents() { (cd "$1" && find . -type f -exec md5sum {} + | sort); }

play --offline
[ -s xdg/aiora/UserDefaults.xml ]
contents xdg/aiora >before
play --sandbox
contents xdg/aiora | diff before -
ls xdg
[ -s xdg/aiora-sandbox/UserDefaults.xml ] && [ -s xdg/aiora-sandbox/services.properties ]
