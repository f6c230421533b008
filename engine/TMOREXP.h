// Ministers of religion: expenses and payments towards them.
#pragma once

#include "engine/TTaxBase.h"

class TMOREXP : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double ExpensesPaymentsReceived();
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
