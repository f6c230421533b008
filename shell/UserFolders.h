// Places the program writes to, both owned by the user: the configuration
// folder (the recently-used list) and the runtime folder (the single-instance
// lock, socket and hand-over file). Each ends with "/" and is created when
// missing.
#pragma once

#include <string>

std::string UserConfigFolder();
std::string UserRuntimeFolder();
