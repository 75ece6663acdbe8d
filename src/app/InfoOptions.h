// runbolt --help and --version: answered on standard output before any window, or the display, is opened.
#pragma once

#include <optional>

namespace runbolt {

// The exit status when the command line asks for --help (-h) or --version (-v), after printing the answer; nothing
// when it asks for neither, and every other argument is then left to the program as it always is.
std::optional<int> AnswerInfoOption(int argc, char* argv[], const char* version);

} // namespace runbolt
