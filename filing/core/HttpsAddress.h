// Every address a message goes to carries the password, so only absolute
// https addresses are posted to: configured servers, every "ResponseEndPoint"
// and every redirect.
#pragma once

#include <string>
#include <string_view>

// "" when the address may be posted to; otherwise what is wrong with it.
std::string HttpsAddressProblem(std::string_view url);
