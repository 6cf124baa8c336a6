# Sourced: starts one Xvfb and one warm Wine session for a whole run, and stops them on exit.
# Wine's background services must not inherit the callers' output pipes, hence the detached streams.
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
mkdir -p "$WINEPREFIX"

wine_session_start() {
  local depth="${XVFB_DEPTH:-24}"
  local n=$(( 90 + RANDOM % 400 ))
  while [ -e "/tmp/.X${n}-lock" ]; do n=$(( n + 1 )); done
  Xvfb ":$n" -screen 0 "1024x768x${depth}" -nolisten tcp </dev/null >/dev/null 2>&1 &
  XVFB_PID=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  wineserver -p </dev/null >/dev/null 2>&1
  wine cmd /c exit </dev/null >/dev/null 2>&1
  trap wine_session_stop EXIT
}

wine_session_stop() {
  wineserver -k </dev/null >/dev/null 2>&1 || true
  wineserver -w </dev/null >/dev/null 2>&1 || true
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
}
