# Sourced by run, test and the stages in test.d: long steps that say how far they have got.

# with_progress LABEL LOG COMMAND...: runs a build (Ninja's "[N/M]" lines) or a test run (CTest's
# "N/M Test" lines), its whole output kept in LOG. On a terminal one line counts the steps done;
# elsewhere (CI) a line for every tenth of them.
with_progress() {
  local label=$1 log=$2
  shift 2
  local tenth=-1 line done total
  "$@" 2>&1 | tee "$log" | while IFS= read -r line; do
    [[ $line =~ ^\[([0-9]+)/([0-9]+)\] || $line =~ ^\ *([0-9]+)/([0-9]+)\ Test ]] || continue
    done=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
    [ "$done" -gt 0 ] || continue
    if [ -t 1 ]; then
      printf '\r  %s: %d of %d' "$label" "$done" "$total"
    elif [ $((done * 10 / total)) -gt "$tenth" ]; then
      tenth=$((done * 10 / total))
      echo "  $label: $((done * 100 / total)) % ($done of $total)"
    fi
  done
  local status=${PIPESTATUS[0]}
  if [ -t 1 ]; then printf '\r\033[K'; fi
  return "$status"
}
