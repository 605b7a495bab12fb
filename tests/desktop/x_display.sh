# Sourced by the desktop tests that need a real X display: starts Xvfb on a free display.
# start_display FIRST: the first display from :FIRST on that is free and starts becomes DISPLAY;
# stop_display ends the server (start_display has the test's end call it). When none starts, the
# test is skipped (status 77), saying why.
start_display() {
  local first=$1 n tries
  if ! command -v Xvfb >/dev/null; then
    echo "SKIPPED: no display server can start: Xvfb is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
  for ((n = first; n < first + 20; n++)); do
    [ -e "/tmp/.X$n-lock" ] && continue  # some other server's
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    display_server=$!
    # Up to 5 s for the server to listen; one that ends at once lost the display to another.
    for ((tries = 0; tries < 50; tries++)); do
      if [ -S "/tmp/.X11-unix/X$n" ] && kill -0 "$display_server" 2>/dev/null; then
        export DISPLAY=":$n"
        trap stop_display EXIT
        return 0
      fi
      kill -0 "$display_server" 2>/dev/null || break
      sleep 0.1
    done
    kill "$display_server" 2>/dev/null
    wait "$display_server" 2>/dev/null
  done
  echo "SKIPPED: no display server could start on :$first to :$((first + 19))"
  exit 77
}

stop_display() {
  kill "$display_server" 2>/dev/null
  wait "$display_server" 2>/dev/null
}
