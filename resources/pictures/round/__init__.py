"""The things of a round: rope targets, coins, pickups and effects."""
