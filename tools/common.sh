# Shared by the commands in the project's root. Source it; it sets $root.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Prints the packages that packages.txt lists under the given sections.
listed_packages() {
    awk -v wanted=" $* " '
        /^\[/ { isWanted = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
        isWanted && /^[a-z0-9]/' "$root/packages.txt"
}

install_packages() {
    local packages package missing=()
    mapfile -t packages < <(listed_packages "$@")

    if ! command -v apt-get >/dev/null; then
        if ! command -v cmake >/dev/null || [[ ! -d $root/build ]]; then
            echo "There is no apt here. Varnel needs what Debian 12 calls: ${packages[*]}" >&2
        fi
        return
    fi

    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo to install what Varnel needs. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        apt=(sudo "${apt[@]}")
    fi
    echo "Installing: ${missing[*]}"
    "${apt[@]}" update
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    cmake --build "$root/build/$preset" --parallel "$(nproc)" --target "${@:-all}"
}
