# Sourced by the scripts that drive a real window.
# eventually WHAT COMMAND...: tries the command until it succeeds, for three minutes at most; then says what it waited
# for, shows the end of the file named by $eventually_log if there is one, and exits.
eventually() {
  local what=$1
  shift
  for _ in $(seq 600); do
    "$@" && return
    sleep 0.3
  done
  echo "Gave up waiting for $what"
  [ -z "${eventually_log:-}" ] || tail "$eventually_log"
  exit 1
}
