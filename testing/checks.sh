# shellcheck shell=bash
# Sourced by the shell tests: counts and reports their checks, and waits for
# what can be checked instead of sleeping a fixed time.

passed=0 failed=0

# check NAME COMMAND...: runs COMMAND and reports it as passed or failed.
check() {
    if "${@:2}"; then passed=$((passed + 1)); echo "ok: $1"; else failed=$((failed + 1)); echo "FAILED: $1"; fi
}

# skip NAME REASON: reports a check that cannot run here, and logs it where
# the test run collects skips (SONARI_SKIP_LOG).
skip() {
    echo "skip: $1: $2"
    [ -n "${SONARI_SKIP_LOG:-}" ] && echo "$(basename "$0"): $1: $2" >> "$SONARI_SKIP_LOG"
    return 0
}

# wait_for SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds;
# fails once SECONDS have passed without. Under the sanitizers (make
# test-asan) every step is several times slower, exits included, and
# SONARI_TEST_TIME_SCALE stretches the limits by that factor.
wait_for() {
    local end=$(( $(date +%s%N) + $1 * ${SONARI_TEST_TIME_SCALE:-1} * 1000000000 ))
    until "${@:2}"; do
        [ "$(date +%s%N)" -lt "$end" ] || return 1
        sleep 0.05
    done
}

# summary: prints the counts; fails when a check failed.
summary() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
