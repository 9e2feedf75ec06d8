# Drawn for real, a round plays and is pictured, and a checked build tells no leak of the graphics driver's.
playtest --offline <<<$'round 1\nautoplay 120\nshot round.png\nexpect scene == game'
[ -s round.png ]
