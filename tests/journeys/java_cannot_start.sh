# A JVM that gives up while it starts would end the whole process. The game says so and plays on without it.
JAVA_TOOL_OPTIONS=-XX:+UseG1GC playtest --no-draw 2>log <<'PLAY'
round 1
frames 30
expect scene == game
PLAY
grep -q 'Playing offline' log

# A jar that is not a plain file, such as a pipe, cannot be loaded either; the game does not wait to read it.
mkdir lib
cp "$(dirname "$(command -v playtest)")/../lib/libaiora.so" lib/
mkfifo lib/aiora.jar
LD_LIBRARY_PATH=$PWD/lib timeout 60 playtest --no-draw 2>log <<'PLAY'
frames 30
expect scene == menu
PLAY
cat log
[ "$(wc -l <log)" -eq 1 ]
grep -q 'Playing offline, because Java cannot start: aiora.jar cannot be loaded' log
