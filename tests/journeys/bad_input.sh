# Whatever keeps a program from starting or going on is told in one line, with a non-zero exit.
refused() {
    local reason=$1
    shift
    if "$@" >out 2>err; then echo "accepted: $*"; exit 1; fi
    cat err
    [ "$(wc -l <err)" -eq 1 ]
    [ ! -s out ]
    grep -q -- "$reason" err
}
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
touch file

refused --frobnicate aiora --frobnicate
refused 'width 319 is too small: it must be from 320x240 to 8192x8192' aiora --size 319x240
refused 'height 8193 is too large' aiora --size 320x8193
refused 'must be WxH, such as 1280x720' aiora --size large
refused 'must be WxH' aiora --size 100x100x2
refused nowhere aiora --assets nowhere
refused 'data folder' aiora --data file/data
# A start that fails takes away the folders that it made, and only those.
refused display aiora --data made/deeper/data
[ ! -e made ]
XDG_DATA_HOME=$PWD/xdg refused display aiora
[ ! -e xdg ]
# A display that is named but does not answer is named too.
DISPLAY=:77 refused 'DISPLAY=:77; start the game from a desktop' aiora --data dead/data
[ ! -e dead ]
mkdir data
refused display aiora --data data/inner
[ -d data ] && [ ! -e data/inner ]
refused 'another copy' flock data aiora --data data
refused 'line 2' playtest --offline --no-draw <<<$'frames 1\nfly'
refused 'coins is 0' playtest --offline --no-draw <<<'expect coins > 0'
refused 'no such button' playtest --offline --no-draw <<<'press 4711'
# A data folder is refused before anything is written when the Java layer could not keep its files in it: a name that
# is not UTF-8 would reach it changed, and a path that leaves no room for the names of the saves would lose them all.
cafe=$(printf 'caf\xe9')
refused 'is not UTF-8' playtest --no-draw --data "$cafe"
[ -z "$(ls -d caf* 2>/dev/null)" ]
long=$PWD
while [ ${#long} -lt 3800 ]; do long+=/$(printf 'd%.0s' {1..200}); done
long+=/$(printf 'e%.0s' $(seq $((4070 - ${#long} - 1))))
mkdir -p "$long"
refused 'File name too long' playtest --offline --no-draw --data "$long"
[ -z "$(ls -A "$long")" ]
