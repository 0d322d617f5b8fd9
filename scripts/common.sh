# Shared by the scripts in this folder, which source it. They then run from the project's root.
set -euo pipefail

# -h or --help as the first argument prints the script's own usage: the comment at its top.
if [[ ${1:-} == -h || ${1:-} == --help ]]; then
    sed -n '2,/^[^#]/{/^#/s/^# \{0,1\}//p}' "$0"
    exit 0
fi

cd "$(dirname "${BASH_SOURCE[0]}")/.."

# make is for the host that the README builds, which CMake gives its default generator.
demo_packages=(g++ cmake ninja-build make libboost-dev libboost-filesystem-dev libboost-thread-dev
    nlohmann-json3-dev libstb-dev)
build_packages=("${demo_packages[@]}" libgtest-dev libgmock-dev)

fail() {
    echo "error: $*" >&2
    exit 1
}

# Installs those of the given Debian packages that are missing.
need() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. If what follows fails, install the equivalents of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "install these packages as root: ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    # apt's own lines show the download's progress. Without apt-utils debconf warns on every install that it
    # configures later, which changes nothing here.
    "${as_root[@]}" apt-get update &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive DEBCONF_NOWARNINGS=yes \
            apt-get install -y --no-install-recommends "${missing[@]}" ||
        fail "could not install: ${missing[*]}"
}

configure() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
}

# Configures and builds a preset; further arguments go to the build.
build() {
    configure "$1"
    cmake --build --preset "$@"
}
