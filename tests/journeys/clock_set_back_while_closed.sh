# A clock set back while the game was closed, and set right again once it runs, gives no life and no video early.
# playtest's clock starts at its seed, so a start with a smaller seed is a start with the clock set back.
play() { playtest --sandbox --no-draw --data data --seed "$@"; }
open_lives() { printf '%s\n' 'frames 2' 'press 1' 'frames 70' 'press 2' 'press 4444' 'frames 60'; }

# The game is closed 118000 s after the second start, which spends the lives; then its clock is set right again.
play 18000 <<<$'set tutorial done\nclock 100000'
play 10000 <<'PLAY'
set lives 0
clock 108000
frames 60
expect lives == 0
clock 1900
frames 2
expect lives == 1
PLAY

# The video that paid a life comes back 24 hours later, not 24 hours after a clock set back 30 hours; at full lives
# nothing else tells of the clock.
rm -rf data
play 118000 <<PLAY
set tutorial done
set lives 0
$(open_lives)
press 3
frames 150
expect lives == 1
set lives 10
PLAY
play 10000 <<PLAY
set lives 0
$(open_lives)
expect texts has Out of lives!
expect buttons lacks 3
press 5  # close
clock 90000
set lives 0
press 4444
frames 60
expect buttons lacks 3
press 5
clock 104500
set lives 0
press 4444
frames 60
expect buttons has 3
PLAY
