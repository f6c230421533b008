// The link names that HTML pages use to jump between screens, "IDD_..." in
// navigator order: a link's position in the list is the position of its
// screen in the navigator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> SectionLinkNames();

// The position a link text points at, or -1: upper-cased, everything before
// the first "IDD_" and from the first ".HTML" on dropped, then looked up
// exactly, so "html/idd_employer.html" finds "IDD_EMPLOYER".
int LinkPosition(std::string_view link);
