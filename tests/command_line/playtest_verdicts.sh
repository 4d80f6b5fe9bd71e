# A playthrough fails on a failed script and on an error that it did not announce, and only then.
set -u
playtest=$(dirname "$1")/playtest
script=$(mktemp)
trap 'rm -f "$script"' EXIT

exits_with() {
  echo "launch { scene = 'Bells' } $2" >"$script"
  "$playtest" "$script" 2>/dev/null
  [ $? = "$1" ] || { echo "should exit with $1: $2"; exit 1; }
}

exits_with 1 'wait_until(function() return false end, 0.1)'
exits_with 1 'local _ = find("Bell").misspelt'
exits_with 1 'find("Bell"):Leave("Atlantis")'
exits_with 0 'expect_error("Atlantis") find("Bell"):Leave("Atlantis")'
