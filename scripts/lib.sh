# Shared helpers of the set-up scripts. Sourced, not run.
set -euo pipefail

QUIZORB_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages the build needs (compiler, CMake, Qt 6, test libraries).
QUIZORB_BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl-dev
  # Print dialog and printing; qt6-base-dev carries the PrintSupport headers.
  libqt6printsupport6
  qt6-charts-dev libqt6opengl6-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev
  # The school's PostgreSQL server is reached through libpq.
  libpq-dev
  # The school tests pose as a server with a certificate of their own.
  libssl-dev
  clang-format
  # Exact rational arithmetic in the exercise generator's tests.
  libgmp-dev
  # The install test validates the desktop entry and the AppStream metainfo.
  desktop-file-utils appstream
  # lupdate and lrelease for the translations, with their CMake support.
  qt6-l10n-tools qt6-tools-dev
)
# Packages the program needs at run time and the asset tools at build time.
QUIZORB_RUNTIME_PACKAGES=(
  fonts-liberation fonts-dejavu-core fonts-dejavu-extra
  festival festvox-us-slt-hts sox
  # The spoken praise in the other languages.
  espeak-ng
  # Stand-ins for the screens' design faces: handwriting, informal hand
  # lettering and a seven-segment display face.
  fonts-dancingscript fonts-comic-neue fonts-dseg
  # pdftoppm and pdftotext: the tests render printed worksheets.
  poppler-utils
  # Chinese characters, and Qt's own texts (buttons, print and file
  # dialogs) in the program's languages.
  fonts-wqy-microhei qt6-translations-l10n
)

# Packages only the tests need: the throw-away PostgreSQL servers of the
# school tests (run as the user postgres; the system's own cluster is never
# used).
QUIZORB_TEST_PACKAGES=(postgresql-15)

# Installs those of the given Debian packages that are missing, running
# `apt-get update` once, and only when something is missing.
quizorb_ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  echo "Installing missing packages: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Prints every C++ file of ours (sources, headers, tests, tools), one a line.
quizorb_source_files() {
  (cd "$QUIZORB_ROOT" && find src tests tools bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
}

# quizorb_build DIR [cmake options...]: configures (once) and builds into DIR.
quizorb_build() {
  local dir=$1
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$QUIZORB_ROOT" -B "$dir" -G Ninja "$@"
  fi
  cmake --build "$dir" --parallel "$(nproc)"
}
