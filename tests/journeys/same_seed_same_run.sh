# Offline, a seed decides everything, so that any run can be played again.
run() {
    printf '%s\n' 'set tutorial done' 'round 3' 'autoplay 900' state 'monkey 150' state |
        playtest --offline --no-draw --seed "$1" | sed 's/,"rss_mb.*//'
}
first=$(run 4)
[ "$first" = "$(run 4)" ]
[ "$first" != "$(run 5)" ]
