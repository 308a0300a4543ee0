# Sourced by the other scripts: the Debian 12 packages the project needs, and a way to get them.

BUILD_PACKAGES=(
    clang-19 lld-19 libclang-rt-19-dev libstdc++-12-dev cmake ninja-build ccache pkg-config ca-certificates
    libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libglm-dev libtinygltf-dev libstb-dev fonts-quicksand nlohmann-json3-dev
    libcurl4-openssl-dev libssl-dev libpugixml-dev libfmt-dev libcli11-dev
    libgtest-dev libgmock-dev libcpp-httplib-dev libbenchmark-dev
)
TEST_PACKAGES=(xvfb xauth xdotool python3)
LINT_PACKAGES=(clang-format-19 clang-tidy-19 git)
# For the symbolizer, which gives a sanitizer's report its function names.
SANITIZER_PACKAGES=(llvm-19)

# Installs those of the named packages that are missing, through sudo when not root.
require_packages() {
    local package missing=() sudo=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}" >&2
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || {
            echo "Installing needs root, and there is no sudo. Run this as root, then try again:" >&2
            echo "apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
