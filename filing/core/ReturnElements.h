// Small helpers the page builders of the return share.
#pragma once

#include <initializer_list>
#include <string>

class TXMLObject;

struct TNamedAmount {
  const char* Name;
  double Amount;
};

// One element per amount, each AmountTextOrBlank (empty when zero).
void AddAmounts(TXMLObject& parent, std::initializer_list<TNamedAmount> amounts);
// A child named name holding the amounts.
TXMLObject& AddAmountGroup(TXMLObject& parent, const char* name,
                           std::initializer_list<TNamedAmount> amounts);
// A group that opens with its "TickBox".
TXMLObject& AddTickedGroup(TXMLObject& parent, const char* name, const std::string& tick = "Y");
