# A damaged save is told once, and the game goes on from the beginning.
play() { playtest --offline --no-draw --data data; }
earn_coins() { play <<<$'set tutorial done\nset coins 4711'; }

earn_coins
play <<'PLAY'
expect coins == 4711
expect texts lacks Loading failed
PLAY

# Somebody has edited the coins.
sed -i 's/4711/994711/' data/UserDefaults.xml
play <<'PLAY'
frames 2
expect texts has Loading failed
expect coins == 0
press 888346  # close
press 1
frames 70
expect texts has Choose a level
PLAY
play <<<'expect texts lacks Loading failed'

# The file has been cut short.
earn_coins
truncate --size 200 data/UserDefaults.xml
play <<'PLAY'
frames 2
expect coins == 0
expect texts has Loading failed
back
expect texts has Choose your hero
PLAY

# Somebody has marked a task as done. The tasks start afresh, and the coins stay.
play <<<$'set tutorial done\nround 1\nset coins 4711'
sed -i 's/key="abvv1">0=0/key="abvv1">0=1/' data/UserDefaults.xml
play <<'PLAY'
frames 2
expect texts has Loading failed
expect coins == 4711
press 888346  # close
frames 2
expect texts lacks Loading failed
PLAY
play <<<'expect texts lacks Loading failed'
grep -q 'key="abvv1">0=0;1=0;2=0;' data/UserDefaults.xml
