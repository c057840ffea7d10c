# shellcheck shell=bash disable=SC2034,SC2154  # set by, and used in, the sourcing test
# Sourced by the installer's tests after they set wine_run, prefix and probe:
# short questions to the Wine prefix, each an answer or a status for check.

run() { "$wine_run" "$prefix" "$@"; }
# reg_value KEY NAME: the value's data as reg prints it, or nothing.
reg_value() { run reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z]* *//p"; }
lacks_key() { ! run reg query "$1" >/dev/null 2>&1; }
unix_path() { run winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_variable() { run cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
gone() { ! kill -0 "$1" 2>/dev/null; }
mutex_held() { run "$probe"; }
absent() { [ ! -e "$1" ]; }

uninstall_path='Software\Microsoft\Windows\CurrentVersion\Uninstall\Sonari'
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
