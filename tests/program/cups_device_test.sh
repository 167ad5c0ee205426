#!/usr/bin/env bash
# Runs the print queue device's tests (the program given) against a private
# CUPS server with the queue vrtest (VR_CUPS_PID: the server's process, which
# a test may stop and continue). FILTER picks the tests (gtest's filter;
# all of CupsPrinterTest when not given).
# Usage: cups_device_test.sh TESTS [FILTER]
set -u
tests=$1 filter=${2:-CupsPrinterTest.*}
. "$(dirname "$0")/cups_server.sh"
trap cups_stop EXIT
trap "exit 143" INT TERM
cups_start || exit $?
VR_CUPS_QUEUE=vrtest VR_CUPS_REQUESTS="$CUPS_REQUESTS" VR_CUPS_PID="$CUPS_PID" "$tests" --gtest_filter="$filter"
status=$?
[ $status = 0 ] || cups_log
exit $status
