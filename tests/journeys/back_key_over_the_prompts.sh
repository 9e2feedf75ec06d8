# The back key also closes what the menu puts up by itself: the rate and like prompts, the connection error and the
# notice of a message from a newer version. Each closes alone, and the menu or panel under it is back.
play() { playtest --no-draw --data data "$@"; }

# The prompts wait for a seasoned player, from the third start on.
play --sandbox <<<$'set tutorial done\nset multiplier 6'
play --sandbox <<<'expect texts lacks Rate Aiora'

# Sent away by the back key, the rate prompt asks again next time; "never" ends it for good.
play --sandbox <<'PLAY'
expect texts has Rate Aiora
back
expect texts lacks Rate Aiora
expect texts has Choose your hero
PLAY
play --sandbox <<'PLAY'
expect texts has Rate Aiora
frames 2
press 38  # never
PLAY

# On the fifth start the like prompt has its turn, once.
play --sandbox <<'PLAY'
expect texts has Like Aiora?
back
expect texts lacks Like Aiora?
expect texts has Choose your hero
PLAY

# Offline, the social login and the games service say that the game plays offline, and blame no connection.
play --offline <<'PLAY'
expect texts lacks Like Aiora?
frames 2
press 24
expect texts has You are playing offline.
back
expect texts lacks You are playing offline.
expect texts has Choose your hero
press 25
expect texts has You are playing offline.
back
expect texts has Choose your hero
PLAY

# So do the level screen's achievements and each card's leaderboard, which would otherwise start a sign-in that
# never comes.
play --offline <<'PLAY'
set tutorial done
frames 2
press 1
frames 70
press 8
expect texts has You are playing offline.
back
expect texts lacks You are playing offline.
press 41
expect texts has You are playing offline.
back
expect texts has Choose a level
press 2
frames 200
press 8888
expect texts has You are playing offline.
back
expect texts lacks You are playing offline.
expect buttons has 8888
PLAY

# In the shop's inbox, a message of a kind this version cannot read.
play --sandbox <<'PLAY'
frames 2
press 24  # log in
frames 30
press 1
frames 70
press 2
set message 4
press 6666
frames 10
press 1004  # the newest message
expect texts has You need a newer version
back
expect texts lacks You need a newer version
expect texts has Messages
back
expect texts lacks Messages
expect buttons has 4444
PLAY
