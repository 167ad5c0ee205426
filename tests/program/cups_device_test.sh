#!/usr/bin/env bash
# Runs the print queue device's tests (the program given) against a private
# CUPS server with the queue vrtest.
set -u
tests=$1
. "$(dirname "$0")/cups_server.sh"
trap cups_stop EXIT
trap "exit 143" INT TERM
cups_start || exit $?
VR_CUPS_QUEUE=vrtest VR_CUPS_REQUESTS="$CUPS_REQUESTS" "$tests" --gtest_filter="CupsPrinterTest.*"
status=$?
[ $status = 0 ] || cups_log
exit $status
