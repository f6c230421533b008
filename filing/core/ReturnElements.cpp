#include "ReturnElements.h"

#include "filing/core/TXMLObject.h"
#include "filing/core/ValueFormats.h"

void AddAmounts(TXMLObject& parent, std::initializer_list<TNamedAmount> amounts) {
  for (const TNamedAmount& a : amounts) parent.AddValue(a.Name, AmountTextOrBlank(a.Amount));
}

TXMLObject& AddAmountGroup(TXMLObject& parent, const char* name,
                           std::initializer_list<TNamedAmount> amounts) {
  TXMLObject& group = parent.AddChild(name);
  AddAmounts(group, amounts);
  return group;
}

TXMLObject& AddTickedGroup(TXMLObject& parent, const char* name, const std::string& tick) {
  TXMLObject& group = parent.AddChild(name);
  group.AddValue("TickBox", tick);
  return group;
}
