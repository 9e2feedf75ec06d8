# A JVM that gives up while it starts would end the whole process. The game says so and plays on without it.
JAVA_TOOL_OPTIONS=-XX:+UseG1GC playtest --no-draw 2>log <<'PLAY'
round 1
frames 30
expect scene == game
PLAY
grep -q 'Playing offline' log
