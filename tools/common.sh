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
    if ((${#missing[@]} > 0)); then
        echo "Installing: ${missing[*]}"
        local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
        ((EUID == 0)) || apt=(sudo "${apt[@]}")
        "${apt[@]}" update
        "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    cmake --build "$root/build/$preset" --parallel "$(nproc)" --target "${@:-all}"
}
