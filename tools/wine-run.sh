#!/usr/bin/env bash
# Runs one Windows program under Wine; CTest uses it as the cross-compiling emulator.
source "$(dirname "$0")/wine-env.sh"
exec wine "$@"
