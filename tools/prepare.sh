# Shared by ./run and ./check, which source it from the project's root.

# install_missing_packages [play]
# Installs by apt, as root or through sudo. Without either it prints the command for root, and fails.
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

  local for_root="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
  local as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Packages are missing, and only root can install them. As root, run: $for_root" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}" >&2
  if ! "${as_root[@]}" apt-get update -qq >&2 ||
    ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2; then
    echo "The packages could not be installed. As root, run: $for_root" >&2
    return 1
  fi
}

# build PRESET FOLDER [TARGET...]
# Configures every time, which takes a moment once configured, so that the build finds whatever has been
# installed since: a library that was missing at the first run is then found.
build() {
  local preset=$1 folder=$2
  shift 2
  cmake --preset "$preset" >/dev/null
  ninja -C "$folder" "$@" >&2
}
