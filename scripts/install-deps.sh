#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing and running Lumaro needs.
# Idempotent and non-interactive: packages already present are left alone.
# `install-deps.sh fuzz` adds what `make fuzz` needs: clang's libFuzzer and sanitizer runtimes.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang clang-format lld
  # Qt 6
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-multimedia-dev qt6-networkauth-dev
  qt6-svg-dev qt6-5compat-dev qt6-qpa-plugins libqt6opengl6-dev libgl-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtquick-dialogs
  qml6-module-qtquick-shapes qml6-module-qtqml-workerscript qml6-module-qtqml-models
  qml6-module-qt5compat-graphicaleffects qml6-module-qtmultimedia qml6-module-qt-labs-platform
  qml6-module-qtcore qml6-module-qttest qml6-module-qt-labs-folderlistmodel
  # libraries
  libboost-dev nlohmann-json3-dev libssl-dev qtkeychain-qt6-dev libzip-dev libqrencode-dev
  # link shares: "Download all" zips on the fly
  libarchive-dev
  # fonts that cover every script of the shipped locales
  fonts-noto-core fonts-noto-cjk fontconfig
  # test tools: independent TLS peers, namespaces, a display for screenshots
  curl openssl python3 iproute2 util-linux xvfb xauth imagemagick bc procps xdotool
  # the link-share page tested in a real browser (headless chromium driven over WebDriver)
  chromium chromium-driver python3-selenium
  # a private session bus for the "Show in folder" test
  dbus-daemon
  # bench/gui_cost.sh: a window manager to minimise the window with
  twm
  # checks of the installed launcher entries and AppStream metadata
  desktop-file-utils appstream
  # `make package` (CPack's DEB generator runs dpkg-shlibdeps and file) and its check
  dpkg-dev file lintian
)

if [ "${1:-}" = "fuzz" ]; then
  # -fsanitize=fuzzer,address,undefined (libclang_rt.fuzzer and the ASan/UBSan runtimes)
  PACKAGES+=(libclang-rt-14-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
