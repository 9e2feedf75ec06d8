# A resource far larger than any of the game's is not read, whatever it holds: its line names it, and the game goes on
# without it in the memory that it always takes.
assets=$(dirname "$(command -v playtest)")/../../assets
cp -rs "$(realpath "$assets")" assets
rm assets/font_normal.png assets/languages/language-en.xml
truncate -s 4G assets/font_normal.png
truncate -s 100M assets/languages/language-en.xml
playtest --offline --no-draw --assets assets 2>err <<'PLAY'
frames 2
expect missing has font_normal.png
expect missing has languages/language-en.xml
expect rss_mb < 1000
PLAY
cat err
grep -q '^playtest: font_normal.png is too large to be one of the game.s resources: 4294967296 bytes' err
grep -q '^playtest: languages/language-en.xml is too large' err
