// The review's message lists: every validation and warning predicate that
// holds adds the lines of its message file, "Messages/<code>.msg" beside the
// program. The lists are the window's; the engine must be attached to its
// document.
#pragma once

#include "platform/core/TStringList.h"

#include <initializer_list>
#include <string_view>
#include <vector>

class TFiscora;
class TMDIChild;
class TPageFactory;

// Appends the message's lines. A message file that cannot be read adds one
// line naming its code, so the rest of the review still shows.
void AddMessage(TStringList& list, std::string_view code);
// As AddMessage, with "xvar00", "xvar01"... (any case) replaced by the
// amounts in order, formatted as money.
void AddMessageWithValues(TStringList& list, std::string_view code,
                          std::initializer_list<double> values);
// The codes whose message shows an amount, as "xvar00".
std::vector<std::string_view> AmountMessageCodes();

// Rebuilds the window's review list: the errors part (or the line saying
// there are none), then the warnings under their own heading. True when a
// validation predicate held; the warnings are asked only when none did.
bool CollectMessages(TMDIChild& window, TFiscora& engine);
// Rebuilds the window's partnership review list, in the same two parts.
void CollectPartnershipMessages(TMDIChild& window, TFiscora& engine);

// Installs the two collectors, on the program's engine, as the factory's
// review hooks.
void InstallReviewCollectors(TPageFactory& factory);
