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

# Reads a command's output and, with --pass, writes it on. Whenever 8 s go by without a line written, it says how long
# the command has run and what it is at: the ctest programs that have started and not ended, or else, when the output
# is not passed on, its last line. So a long step is never silent for long, and a quick one prints nothing more.
progress() {
    local pass=${1:-} line partial='' last='' status start=$SECONDS said=$SECONDS what
    local -A running=()
    while :; do
        IFS= read -r -t 1 line && status=0 || status=$?
        if ((status > 128)); then
            # What came of a line that is not complete yet stays for the next read.
            partial+=$line
        else
            line=$partial$line partial=''
            ((status == 0)) || [[ -n $line ]] || break
            if [[ -n $pass ]]; then
                printf '%s\n' "$line"
                said=$SECONDS
            fi
            last=$line
            if [[ $line =~ ^\ *Start\ +[0-9]+:\ (.+)$ ]]; then
                running[${BASH_REMATCH[1]}]=1
            elif [[ $line =~ \ Test\ +#[0-9]+:\ ([^ ]+)\  ]]; then
                unset "running[${BASH_REMATCH[1]}]"
            fi
            ((status == 0)) || break
        fi
        if ((SECONDS - said >= 8)); then
            what=''
            if ((${#running[@]})); then
                what="running $(printf '%s\n' "${!running[@]}" | sort | paste -sd ' ')"
            elif [[ -z $pass ]]; then
                what=${last:0:100}
            fi
            echo "  ... $((SECONDS - start)) s${what:+, $what}"
            said=$SECONDS
        fi
    done
}

configure() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
}

# Configures and builds a preset; further arguments go to the build.
build() {
    configure "$1"
    cmake --build --preset "$@"
}
