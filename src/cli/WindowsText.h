// SPDX-License-Identifier: GPL-3.0-or-later
// Text between runbolt-groups' UTF-8 and Windows' UTF-16: paths for the wide calls, and the system's messages.
#pragma once

#include <string>

namespace runbolt::windowstext {

// The UTF-16 path for a UTF-8 one; throws std::runtime_error("cannot <what> <path>: ...") when it is not UTF-8.
std::wstring WidePath(const std::string& path, const std::string& what);

// "cannot <what> <path>: <the system's text for GetLastError()>", as the message the user reads.
std::string LastError(const std::string& what, const std::string& path);

} // namespace runbolt::windowstext
