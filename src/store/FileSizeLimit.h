// SPDX-License-Identifier: GPL-3.0-or-later
// A write past the system's limit on a file's size fails, as any failed write does, instead of ending the program.
#pragma once

namespace runbolt {

// Where the system ends a program that writes past the limit (SIGXFSZ), it no longer does: the write fails with
// EFBIG, so that the program can say why, remove what it began and keep what was there. Both programs call it first
// thing: a save in the Groups window past the limit is then reported as the store's failure, never a silent end.
void FailWritesPastTheFileSizeLimit();

} // namespace runbolt
