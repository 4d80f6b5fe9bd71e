# Bad options and bad content each give a clear message and a failing exit.
set -u
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

fails_with() {
  local wanted=$1 output
  shift
  if output=$("$game" --data-dir "$folder/data" "$@" 2>&1) || [[ $output != *"$wanted"* ]]; then
    echo "brambok $* should fail with: $wanted"$'\n'"$output"
    exit 1
  fi
}

fails_with "Usage:" --fly
fails_with "Usage:" --size 800
fails_with "Usage:" --size 0x600
fails_with "Load Scene" --scene Atlantis

echo 'return object "Cart" { object "Wheel" { Spiner {} } }' >"$folder/cart.lua"
BRAMBOK_EXTRA_CONTENT=$folder fails_with 'cart.lua: Cart/Wheel: unknown component "Spiner"' --check-content
rm "$folder/cart.lua"

echo 'while true do end return {}' >"$folder/spin.lua"
BRAMBOK_EXTRA_CONTENT=$folder fails_with 'spin.lua:1: runs past' --check-content
rm "$folder/spin.lua"

echo '{"AnalyticsAppID": ""' >"$folder/TDConf.json"
echo '{"ShowContact": "yes"}' >"$folder/GameConf.json"
BRAMBOK_EXTRA_CONTENT=$folder fails_with 'TDConf.json is not JSON' --check-content
BRAMBOK_EXTRA_CONTENT=$folder fails_with 'GameConf.json gives "ShowContact" a value of the wrong type' --check-content
rm "$folder/TDConf.json" "$folder/GameConf.json"

echo 'return { scenes = { { name = "Load Scene", file = "lib/prelude" } } }' >"$folder/index.lua"
BRAMBOK_EXTRA_CONTENT=$folder fails_with '"Load Scene" is defined twice' --check-content
