# Sourced by ./run, ./check, ./bench and the scripts here: the Debian packages they need, and how to get them.

build_packages=(
    g++ cmake ninja-build ccache mold
    qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-5compat-dev qt6-qpa-plugins
    libqt6sql6-sqlite libqt6sql6-odbc libquazip1-qt6-dev zlib1g-dev
    fonts-tlwg-laksaman-ttf libthai0 bootstrap-icons libgtest-dev libgmock-dev
)

test_packages=(
    clang-format unixodbc libsqliteodbc poppler-utils libreoffice-calc-nogui python3-openpyxl
)

clang_packages=(clang clang-tidy libclang-rt-14-dev)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    echo "Installing ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
