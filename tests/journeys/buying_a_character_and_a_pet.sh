# What is bought in the main menu is still owned, and still chosen, after the next start.
playtest --offline --no-draw --data data <<'PLAY'
set tutorial done
set coins 5999
frames 2

# Pets are not for sale until the first one has been earned.
tap 0.86 0.55
expect texts has Pets are locked
back
set best 1 5000

# Swipe to the next hero, and play offers her for sale.
down 0.6 0.55
move 0.45 0.55
up 0.45 0.55
frames 60
press 1
expect texts has Artemis
press 14  # buy
expect coins == 1999

# Swipe to the next pet. One coin is missing, so the coin offers open.
down 0.91 0.55
move 0.79 0.55
up 0.79 0.55
frames 60
tap 0.86 0.55
expect texts has Only knows one word
press 14
expect texts has Not enough coins!
expect coins == 1999
back

# With that coin, it is ours.
set coins 2000
tap 0.86 0.55
press 14
expect coins == 0
PLAY

playtest --offline --no-draw --data data <<'PLAY'
frames 2

# The carousel stands at Artemis; the names beside her have faded out.
expect texts has Artemis
expect texts lacks Poseidon

# The pet is only described, and play has nothing to sell.
tap 0.86 0.55
expect texts has Only knows one word
expect buttons lacks 14
back
press 1
frames 70
expect texts has Choose a level
PLAY
