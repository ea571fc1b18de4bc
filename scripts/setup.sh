#!/usr/bin/env bash
# Installs the Debian packages rodo needs to build, run and test, and the
# Czech locale the tests run under. Does nothing that is already in place,
# so a second run takes a moment.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  libwxgtk3.2-dev libwxsqlite3-3.2-dev libqrcodegencpp-dev
  libcurl4-openssl-dev libcairo2-dev libpango1.0-dev libsecret-1-dev libexif-dev
  libjpeg-dev
  libgtest-dev googletest libpng-dev
  wx3.2-i18n
  libxml2-utils
  xvfb xauth x11-utils xdotool libx11-dev locales fonts-dejavu-core
  # A desktop's usual fonts beside the print face, so that the prints are tested
  # with the fallback fonts users have: a CJK fallback, colour emoji, the Noto,
  # URW and Liberation families.
  fonts-droid-fallback fonts-noto-color-emoji fonts-noto-core fonts-noto-mono
  fonts-urw-base35 fonts-liberation2
  poppler-utils zbar-tools python3-aiosmtpd libxml2-utils
  gnome-keyring dbus openssl
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qi '^cs_CZ\.utf-\?8$'; then
  echo "setup: generating cs_CZ.UTF-8"
  if [ -f /etc/locale.gen ] && grep -q '^# *cs_CZ.UTF-8' /etc/locale.gen; then
    $SUDO sed -i 's/^# *\(cs_CZ.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^cs_CZ.UTF-8' /etc/locale.gen 2>/dev/null; then
    echo "cs_CZ.UTF-8 UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
  $SUDO locale-gen >/dev/null
fi
