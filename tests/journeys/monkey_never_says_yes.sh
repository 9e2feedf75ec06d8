# However the window is shaped, the monkey taps all over the exit confirmation and never leaves the game.
run() {
    {
        echo 'set tutorial done'
        for _ in 1 2 3 4 5 6 7 8; do printf '%s\n' escape back 'monkey 10'; done
        echo escape
    } | playtest --offline --no-draw --size "$1" --seed "$2"
}
run 1080x1920 4
run 333x250 124
