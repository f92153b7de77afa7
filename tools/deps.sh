# Sourced by run.sh, test.sh and bench.sh: installs what is missing on Debian.
FENODAR_PACKAGES="g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev libgmp-dev qt6-base-dev nlohmann-json3-dev qt6-qpa-plugins fonts-dejavu-core"

fenodar_deps() {
  local missing=""
  for p in $FENODAR_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" = 0 ]; then
    echo "Installing:$missing" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends $missing >/dev/null \
      || { echo "apt-get install failed for:$missing" >&2; exit 1; }
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install$missing" >&2
    exit 1
  fi
}
