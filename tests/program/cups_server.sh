# A private CUPS server for the printing tests, to be sourced by them.
#
# cups_start: when run as root with cupsd installed, starts cupsd in the
# foreground on a free port of 127.0.0.1 with its configuration, spool and
# logs in a fresh temporary folder, adds the queue vrtest (a raw queue whose
# device is a file of that folder) and makes it the default; exports
# CUPS_SERVER so that every client reaches this server only, and sets
# CUPS_DIR (the folder), CUPS_REQUESTS (the spool, where the submitted
# documents stay as dNNNNN-001) and CUPS_PID. Returns 77 (the tests' skip
# status) with a message when the server cannot be run here, 1 when it
# would not start. cups_stop ends the server and removes the folder; the
# caller traps it on EXIT (and turns INT and TERM into an exit, so that a
# test stopped by a timeout ends its server too).
export PATH="$PATH:/usr/sbin:/sbin"
CUPS_PID=""
CUPS_DIR=""

cups_start() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: the print server of this test must be started as root"
    return 77
  fi
  local cupsd
  cupsd=$(command -v cupsd) || { echo "SKIP: cupsd is not installed (Debian package cups)"; return 77; }
  command -v lpadmin >/dev/null || { echo "SKIP: lpadmin is not installed (Debian package cups-client)"; return 77; }
  CUPS_DIR=$(mktemp -d "${TMPDIR:-/tmp}/vr-cups.XXXXXX")
  chmod 755 "$CUPS_DIR"
  mkdir -p "$CUPS_DIR/etc" "$CUPS_DIR/spool/tmp" "$CUPS_DIR/cache" "$CUPS_DIR/state" "$CUPS_DIR/log"
  CUPS_REQUESTS="$CUPS_DIR/spool"
  cat >"$CUPS_DIR/etc/cups-files.conf" <<CONF
User lp
Group lp
SystemGroup root
FileDevice Yes
ServerRoot $CUPS_DIR/etc
RequestRoot $CUPS_REQUESTS
TempDir $CUPS_REQUESTS/tmp
CacheDir $CUPS_DIR/cache
StateDir $CUPS_DIR/state
ErrorLog $CUPS_DIR/log/error_log
AccessLog $CUPS_DIR/log/access_log
PageLog $CUPS_DIR/log/page_log
Printcap $CUPS_DIR/printcap
CONF
  local attempt port
  for attempt in 1 2 3 4 5 6 7 8; do
    port=$((20000 + RANDOM % 40000))
    # Taken when something answers there.
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && continue
    cat >"$CUPS_DIR/etc/cupsd.conf" <<CONF
Listen 127.0.0.1:$port
LogLevel debug
Browsing No
WebInterface No
PreserveJobFiles Yes
PreserveJobHistory Yes
DirtyCleanInterval 0
DefaultAuthType None
DefaultPolicy test
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy test>
  <Limit All>
    AuthType None
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
    "$cupsd" -f -c "$CUPS_DIR/etc/cupsd.conf" -s "$CUPS_DIR/etc/cups-files.conf" \
        >"$CUPS_DIR/log/stdout" 2>&1 &
    CUPS_PID=$!
    export CUPS_SERVER="127.0.0.1:$port"
    local i
    for i in $(seq 1 100); do
      kill -0 "$CUPS_PID" 2>/dev/null || break
      if lpstat -r 2>/dev/null | grep -q "is running"; then
        if lpadmin -p vrtest -E -v "file://$CUPS_DIR/device-out" -m raw 2>"$CUPS_DIR/log/lpadmin" &&
           lpadmin -d vrtest 2>>"$CUPS_DIR/log/lpadmin"; then
          return 0
        fi
        echo "lpadmin could not add the queue vrtest"
        cat "$CUPS_DIR/log/lpadmin"
        cups_log
        return 1
      fi
      sleep 0.1
    done
    kill "$CUPS_PID" 2>/dev/null
    wait "$CUPS_PID" 2>/dev/null
    CUPS_PID=""
  done
  echo "cupsd would not start"
  cups_log
  return 1
}

# Shows the end of the server's log, for a failure's diagnosis.
cups_log() {
  [ -n "$CUPS_DIR" ] || return 0
  cat "$CUPS_DIR/log/stdout" 2>/dev/null
  grep -v '^D ' "$CUPS_DIR/log/error_log" 2>/dev/null | tail -n 40
}

cups_stop() {
  if [ -n "$CUPS_PID" ]; then
    kill -CONT "$CUPS_PID" 2>/dev/null  # a test may have stopped it
    kill "$CUPS_PID" 2>/dev/null
    wait "$CUPS_PID" 2>/dev/null
    CUPS_PID=""
  fi
  if [ -n "$CUPS_DIR" ]; then
    rm -rf "$CUPS_DIR"
    CUPS_DIR=""
  fi
}
