# A services.properties that is huge, or a link to a device, is named with what is wrong with it, and the services
# start with their usual settings.
mkdir huge device
head -c 10000000 /dev/zero | tr '\0' '#' >huge/services.properties
ln -s /dev/zero device/services.properties
for case in 'huge:it is larger than 64 KB' 'device:it is not a plain file'; do
    data=${case%%:*}
    playtest --no-draw --data "$data" 2>log <<<'expect scene == menu'
    grep -q "^playtest: Cannot read .*/$data/services.properties: ${case#*:}. " log
    if grep -q 'Playing offline' log; then exit 1; fi
done
