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
# The tests under a real window manager: openbox, driven as a desktop drives it with xdotool, and
# with wmctrl for the requests xdotool cannot send (closing a window as its close button does).
PACKAGES+=(openbox xdotool wmctrl)

# Installs those of the given packages that are not installed yet.
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}
install_missing "${PACKAGES[@]}"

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

# Printing: CUPS with its PDF printer, the default printer Wine's programs print to (each
# document becomes a PDF in the job owner's ~/PDF); poppler-utils reads the PDFs back in the
# printing tests. No service runs on a fresh machine: cupsd is started here.
install_missing cups printer-driver-cups-pdf poppler-utils
cups_running() { lpstat -r 2>/dev/null | grep -q 'is running'; }   # lpstat -r always exits 0
if ! cups_running; then
  cupsd
  for _ in $(seq 50); do cups_running && break; sleep 0.1; done
fi
if ! lpstat -v PDF >/dev/null 2>&1; then
  lpadmin -p PDF -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null
  lpoptions -d PDF >/dev/null
fi
