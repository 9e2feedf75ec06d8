# A flag in the options rebuilds the menu in its language, which lasts over the next start.
playtest --no-draw --data data <<'PLAY'
set tutorial done
set coins 150
set character 5
frames 2

# The flag of the present language does nothing.
press 10
press 1000
frames 2
expect texts has Options

# German, from the loading scene on. The progress and the chosen hero stay.
press 1004
frames 2
expect texts has Lädt
frames 40
expect texts has Wähle deine Figur
expect texts has Poseidon
expect coins == 150

# Finnish, down to the names that were looked up at the start.
press 10
press 1006
frames 40
press 1
frames 70
expect texts has Egean rannikko
press 2
expect texts has 5 köyttä
expect missing == 0
PLAY

playtest --no-draw --data data <<<'expect texts has Valitse sankari'
