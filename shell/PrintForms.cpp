#include "PrintForms.h"

#include <algorithm>

int PrintIndex(std::string_view code) {
  const auto found = std::find_if(PrintOrder.begin(), PrintOrder.end(),
                                  [code](const TPrintForm& form) { return form.Code == code; });
  return found == PrintOrder.end() ? -1 : int(found - PrintOrder.begin());
}
