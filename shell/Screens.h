// The navigator's 142 screens, in navigator order. A screen's position in
// the table is also its link position, the number that HTML links and
// "screens.dat" lines are counted by.
#pragma once

#include <span>

enum class TScreenKind { Section, Page, Messages, Report, Facsimile };

struct TScreen {
  int Level;  // 0 for the two roots
  const char* Caption;
  int Id;  // also the screen's help context
  const char* PageClass;
  TScreenKind Kind;
  const char* LinkName;
};

std::span<const TScreen> Screens();
const TScreen* FindScreen(int id);  // nullptr for an id not in the table

constexpr int DocumentScreenId = 100;
constexpr int MessagesScreenId = 9000;
constexpr int PartnershipMessagesScreenId = 14900;
constexpr int CoreReturnScreenId = 10100;

// The summary, the tax-credit report and the personal forms SA100 to SA109
// need a return without validation errors.
bool IsGatedScreen(int id);
bool IsFacsimileScreen(int id);
// Form facsimiles, section headers, the summary, the tax-credit report and
// both messages pages print; data-entry pages do not.
bool IsPrintableScreen(int id);
