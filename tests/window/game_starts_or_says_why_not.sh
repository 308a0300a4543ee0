#!/usr/bin/env bash
# Usage, under an X server of its own: game_starts_or_says_why_not.sh GLAMORA
set -euo pipefail

glamora=$1
folder=$(mktemp -d)
game=
trap 'kill $game 2>/dev/null || true; rm -rf "$folder"' EXIT
cd "$folder"
export XDG_DATA_HOME=$folder XDG_RUNTIME_DIR=$folder

# The game's own servers are not to be reached from a test.
mkdir offline broken
echo '{ "network": false }' > offline/SimulatedPhone.json
cat > offline/ServiceAddresses.json <<'END'
{
  "userStorageProduction": "http://127.0.0.1:9/api", "abTestV2": "http://127.0.0.1:9/v2",
  "abTestLegacy": "http://127.0.0.1:9/", "impressions": "http://127.0.0.1:9/", "timeServers": []
}
END
echo '{ "productName": 7 }' > broken/ProjectSettings.json

# The command must end with status 2, and with a last line that holds the text.
expect_refusal() {
    local text=$1 status=0 said
    said=$(timeout 60 "${@:2}" 2>&1) || status=$?
    [[ $status -eq 2 && ${said##*$'\n'} == *"$text"* ]] ||
        { echo "Expected \"$text\" and status 2, got \"$said\" and $status" >&2; exit 1; }
}

expect_refusal "--size" "$glamora" --size large
expect_refusal "ProjectSettings.json: productName" "$glamora" --settings broken
expect_refusal "There is no display" env -u DISPLAY "$glamora" --settings offline

"$glamora" --settings offline &
game=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Glamora$' > /dev/null
expect_refusal "$folder/glamora" "$glamora" --settings offline
kill -TERM "$game"
wait "$game"
