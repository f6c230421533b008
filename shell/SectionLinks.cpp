/*
 * Lists the screen table's link names and turns a link text back into a position in that same
 * order.
 */
#include "SectionLinks.h"

#include "Screens.h"
#include "platform/core/Strings.h"

std::vector<std::string> SectionLinkNames() {
  std::vector<std::string> names;
  for (const TScreen& screen : Screens()) names.emplace_back(screen.LinkName);
  return names;
}

int LinkPosition(std::string_view link) {
  std::string text = UpperCase(link);
  // Dropping the prefix first keeps a ".HTML" in the folder part from cutting off the name.
  if (const auto at = text.find("IDD_"); at != std::string::npos) text.erase(0, at);
  if (const auto at = text.find(".HTML"); at != std::string::npos) text.erase(at);
  if (text.find("IDD_") == std::string::npos) return -1;
  const auto screens = Screens();
  for (std::size_t i = 0; i < screens.size(); ++i)
    if (text == screens[i].LinkName) return int(i);
  return -1;
}
