# Shared by the scripts in this folder, which source it. They then run from the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

demo_packages=(g++ cmake ninja-build libboost-dev libboost-filesystem-dev libboost-thread-dev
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
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -qq -y --no-install-recommends "${missing[@]}" >/dev/null ||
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
