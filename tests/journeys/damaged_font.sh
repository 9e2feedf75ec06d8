# A damaged font is told by its name, and the game goes on without its labels.
assets=$(dirname "$(command -v playtest)")/../../assets
cp -rs "$(realpath "$assets")" assets
rm assets/font_normal.fnt
printf 'info face="Aiora Letters"\n\xff\x00' >assets/font_normal.fnt
playtest --offline --no-draw --assets assets <<<'expect missing has font_normal.fnt' 2>err
cat err
grep -q 'missing or unreadable: font_normal.fnt$' err
