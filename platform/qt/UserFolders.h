// Places the program writes to, all owned by the user: the configuration
// folder (the recently-used list), the cache folder (the filled HTML pages the
// review, summary and tax-credit report show) and the runtime folder (the
// single-instance lock, socket and hand-over file). Each ends with "/" and is
// created when missing.
#pragma once

#include <string>

std::string UserConfigFolder();
std::string UserCacheFolder();
std::string UserRuntimeFolder();
