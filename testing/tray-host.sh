# shellcheck shell=bash
# Sourced by the scripts that watch the headless session's tray host
# (trayer): it docks each icon as a child window of its "panel" window.

# tray_icons: how many icons the tray host shows.
tray_icons() {
  local window
  for window in $(xdotool search --class "^trayer$" 2>/dev/null); do
    if [ "$(xdotool getwindowname "$window" 2>/dev/null)" = panel ]; then
      xwininfo -children -id "$window" 2>/dev/null | grep -c '^ \{5\}0x'
      return
    fi
  done
  echo 0
}
