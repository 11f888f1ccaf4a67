# Sourced by the other scripts: moves to the project's root, and installs and builds.
set -euo pipefail
caller_dir=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages play|test
install_packages() {
    local last='$' missing=() package sudo=()
    [[ $1 == play ]] && last='/^# tests/'
    for package in $(sed -n "1,${last}p" scripts/packages.txt | grep -v '^#'); do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING -DTILLBROOK_TESTS=OFF
    cmake --build "build/$preset" ${1:+--target "$@"}
}

# build_with_tests PRESET [TARGET...]
build_with_tests() {
    cmake --preset "$1" --log-level=WARNING -DTILLBROOK_TESTS=ON
    build "$@"
}
