#!/usr/bin/env bash
# Installs what building and testing the toolkit needs on Debian 12, and creates the Wine prefix.
# Safe to run again: it does nothing when everything is already there.
set -euo pipefail

PACKAGES=(cmake make g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
          gcc-mingw-w64-x86-64-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-x86-64
          binutils-mingw-w64-i686 wine64 wine xvfb xauth x11-apps x11-utils fonts-liberation
          googletest imagemagick)
# The build: Ninja, and ccache, which keeps compiled objects across builds and clones.
PACKAGES+=(ninja-build ccache)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The plain wine launcher must find the 64-bit loader: wine32 is never installed here.
if ! command -v wine >/dev/null 2>&1 && [ -x /usr/lib/wine/wine64 ]; then
  ln -sf /usr/lib/wine/wine64 /usr/local/bin/wine
fi

export WINEDEBUG=-all
export WINEPREFIX="${WINEPREFIX:-$HOME/.wine}"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w || true
fi
