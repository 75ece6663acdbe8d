// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows form: no user passes every permission check the way root does, so a test runs where it is.
#pragma once

#define RUNBOLT_RUN_UNPRIVILEGED_WHEN_ROOT()                                                                           \
    do {                                                                                                               \
    } while (false)
