# What scripts/run, scripts/test and .ci/run share: installing the packages, and building.
# shellcheck shell=bash disable=SC2034

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

build_packages=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev xdg-utils
    libsimpleini-dev libcli11-dev nlohmann-json3-dev
    libcairo2-dev libharfbuzz-dev libpng-dev libstb-dev fonts-league-spartan fonts-play
    libgtest-dev libgmock-dev libbenchmark-dev
)
test_packages=(xvfb xdotool libgl1-mesa-dri)

is_debian() {
    grep -qsx 'ID=debian' /etc/os-release
}

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

# Installs those of the named packages that are missing. Elsewhere than on Debian, it only names them.
install_packages() {
    if ! is_debian; then
        [[ -e $root/build/release/skyclash ]] ||
            echo "This is not Debian. Install your system's equivalents of: $*" >&2
        return 0
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    # One unreachable source of the user's own must not stop the installation.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --yes --no-install-recommends "${missing[@]}"
}

# build <preset> [<target>...] brings those targets, or all, up to date.
build() {
    local preset=$1
    shift
    [[ -e $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$root/build/$preset" --target "${@:-all}"
}
