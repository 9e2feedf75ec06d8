# The swing can be mastered: by touches alone, the bot's median over nine seeds is at least 1000 m.
median=$(for seed in 1 2 3 4 5 6 7 8 9; do
    printf '%s\n' 'set tutorial done' 'round 1' 'autoplay 7200' state | playtest --offline --no-draw --seed "$seed"
done | grep -o '"metres":[0-9]*' | cut -d: -f2 | sort -n | sed -n 5p)
echo "median: $median m"
[ "$median" -ge 1000 ]
