# shellcheck shell=bash
# What ./play and ./check share. They set `root` to the top of the repository before reading this.
: "${root:?}"

# A compiler wants about a gigabyte, so a small machine runs fewer of them than it has cores.
default_jobs() {
    local cores gigabytes
    cores=$(getconf _NPROCESSORS_ONLN)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1000000) }' /proc/meminfo 2>/dev/null || true)
    gigabytes=${gigabytes:-$cores}
    echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}
# shellcheck disable=SC2034  # for the scripts that read this one
jobs=${JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(default_jobs)}}

fail() {
    echo "$*" >&2
    exit 1
}

# packages_for play|check
packages_for() {
    awk -v purpose="$1" '/^[^#]/ && ($2 == "" || $2 == purpose) { print $1 }' "$root/scripts/packages.txt"
}

# install_packages play|check
install_packages() {
    local wanted installed package missing=() as_root=()
    mapfile -t wanted < <(packages_for "$1")

    if ! command -v apt-get >/dev/null; then
        [[ -f $root/build/build.ninja ]] && return
        echo "This system has no apt. Install its counterparts of these Debian packages:" >&2
        printf '  %s\n' "${wanted[@]}" >&2
        command -v cmake ninja clang++-19 | awk 'END { exit NR < 3 }' || exit 1
        return
    fi

    installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null || true)
    for package in "${wanted[@]}"; do
        grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing the missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "There is no sudo here. Ask an administrator to install them, then try again."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq || echo "Going on with the package lists as they are." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" ||
        fail "The packages could not be installed. Their names are those of Debian 12."
}

# configure PRESET [OPTION...]
configure() {
    cmake -S "$root" --preset "$@" --log-level=WARNING >/dev/null
}
