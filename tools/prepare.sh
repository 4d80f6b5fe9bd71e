# Shared by ./run and ./check, which source it from the project's root.

# install_missing_packages [play]
install_missing_packages() {
  local packages missing=() package
  mapfile -t packages < <(sed "${1:+/^# Only for/Q}" tools/packages.txt | grep -vE '^(#|$)')
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "There is no apt here. The build needs what these Debian packages hold: ${packages[*]}" >&2
    return
  fi
  for package in "${packages[@]}"; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}" >&2
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$2
  shift 2
  [ -f "$folder/build.ninja" ] || cmake --preset "$preset" >&2
  ninja -C "$folder" "$@" >&2
}
