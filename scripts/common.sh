# Shared by the commands in this folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
    local missing=() package as_root=()
    for package in $(grep -v '^#' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    # sudo keeps little of the environment, and its session may set the desktop's language again.
    ((EUID == 0)) || as_root=(sudo env LC_ALL=C LANGUAGE=)
    apt_get_waiting "${as_root[@]}" apt-get update -qq
    apt_get_waiting "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# apt_get_waiting COMMAND...: runs an apt-get command again while another one holds the package manager's locks (the
# front end's, dpkg's or that of the package lists, which apt-get itself never waits for), for ten minutes at most.
# apt-get speaks English here, whatever the desktop's language, so that its error about a lock is known.
apt_get_waiting() {
    local errors waited=0
    errors=$(mktemp)
    until LC_ALL=C LANGUAGE='' "$@" 2>"$errors"; do
        if ! grep -q 'Could not get lock' "$errors" || ((waited >= 600)); then
            cat "$errors" >&2
            rm -f "$errors"
            return 1
        fi
        ((waited)) || echo "Waiting for another install to finish: $(grep -m1 'Could not get lock' "$errors" || true)"
        sleep 5
        ((waited += 5))
    done
    cat "$errors" >&2
    rm -f "$errors"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset"
    ninja -C "$root/build/$preset" "$@"
}
