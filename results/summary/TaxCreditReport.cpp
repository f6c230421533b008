/*
 * Builds the texts of the tax credit report from the engine: an eligibility statement, table rows
 * for the children, and the numbered slots. The three public functions do not call each other and
 * keep nothing between calls. TaxCreditValueSlots walks a table for the money figures, then puts
 * the advice text in the slot after them.
 */
#include "TaxCreditReport.h"

#include "engine/TCTC.h"
#include "engine/TFiscora.h"
#include "engine/TWFTCDPTC.h"
#include "model/TTaxDocument.h"
#include "platform/core/FixedText.h"

namespace {

using E = TWFTCDPTC&;

// The slot number is written out and not taken from the position, so entries may be reordered. Two
// must not share a number, or the later would overwrite the earlier.
struct TCreditSlot {
  int Slot;
  double (*Amount)(TWFTCDPTC&);
};

// clang-format off
const TCreditSlot CreditSlots[] = {
    {0, [](E c) { return c.WFTCBasicCredit(); }},
    {1, [](E c) { return c.DPTCBasicCredit(); }},
    {2, [](E c) { return c.WFTC30HourCredit(); }},
    {3, [](E c) { return c.DPTC30HourCredit(); }},
    {4, [](E c) { return c.WFTCEnhancedDisabilityCredit() + c.WFTCEnhancedDisabledChildCredit(); }},
    {5, [](E c) { return c.DPTCEnhancedDisabilityCredit() + c.DPTCEnhancedDisabledChildCredit(); }},
    {6, [](E c) { return c.WFTCDisabledChildCredit(); }},
    {7, [](E c) { return c.DPTCDisabledChildCredit(); }},
    {8, [](E c) { return c.WFTCChildcareCostCounted(); }},
    {9, [](E c) { return c.WFTCChildcareCredit(); }},
    {10, [](E c) { return c.DPTCChildcareCredit(); }},
    {11, [](E c) { return c.WFTCMaximumCredit(); }},
    {12, [](E c) { return c.DPTCMaximumCredit(); }},
    {13, [](E c) { return c.WFTCIncome(); }},
    {14, [](E c) { return c.WFTCThreshold(); }},
    {15, [](E c) { return -c.WFTCTaper(); }},  // a taper takes away: shown in brackets
    {16, [](E c) { return c.DPTCThreshold(); }},
    {17, [](E c) { return -c.DPTCTaper(); }},
    {18, [](E c) { return c.WFTCPayable(); }},
    {19, [](E c) { return c.DPTCPayable(); }},
};
// clang-format on

constexpr int AdviceSlot = 20;

const char* AgeText(int band) {
  switch (band) {
  case 0:
    return "under 16";
  case 1:
    return "over 16";
  default:
    return "n/a";
  }
}

std::string AmountCell(const std::string& amount) {
  return "<TD width=\"140\" align=\"right\"><font size=\"-2\">" + amount + "</font></TD>";
}

} // namespace

std::string EligibilityText(bool eligibleWftc, bool eligibleDptc) {
  // Both together must be tested first, or someone eligible for the two would get the text for one
  // alone.
  if (eligibleWftc && eligibleDptc)
    return "You meet the conditions for claiming either Working Families' Tax Credit and "
           "Disabled Person's Tax Credit. You can only claim one of these tax credits, so see "
           "below for how much you might get under each option.";
  if (eligibleWftc)
    return "You meet the conditions for claiming Working Families' Tax Credit. See below for "
           "how this is worked out.";
  if (eligibleDptc)
    return "You meet the conditions for claiming Disabled Person's Tax Credit. See below for "
           "how this is worked out.";
  return "You do not meet the conditions for claiming either Working Families' Tax Credit or "
         "Disabled Person's Tax Credit. See Help for the conditions you need to meet.";
}

TStringList ChildTaxCreditRows(TFiscora& engine) {
  TWFTCDPTC& credits = engine.WFTCDPTC();
  // A column exists only when its basic credit is above zero: with WFTC at 0 and DPTC at 50, each
  // child's row gets one amount cell.
  const bool wftcColumn = credits.WFTCBasicCredit() > 0;
  const bool dptcColumn = credits.DPTCBasicCredit() > 0;
  TStringList rows;
  if (!engine.Document()) return rows;
  for (const auto& child : engine.Document()->Allowances.TaxCredits.Children) {
    // A child without a name gets no row, whatever its credit.
    if (child->Name.empty()) continue;
    const std::string amount = FormatMoney(credits.ChildCredit(*child));
    rows.Add("<TR bgcolor=\"#FFFFFF\">");
    rows.Add("<TD COLSPAN=4><font size=\"-2\">Child tax credit " +
             std::string(AgeText(credits.ChildAgeBand(*child))) + "</font></TD>");
    // The same amount goes into either column, since ChildCredit gives one figure per child.
    if (wftcColumn) rows.Add(AmountCell(amount));
    if (dptcColumn) rows.Add(AmountCell(amount));
    rows.Add("</TR>");
  }
  return rows;
}

TValueSlots TaxCreditValueSlots(TFiscora& engine) {
  TValueSlots values = UnfilledValueSlots();
  // The last argument writes a zero as £0.00, so these slots never show the lone blank.
  for (const TCreditSlot& slot : CreditSlots)
    values[std::size_t(slot.Slot)] = FormatMoney(slot.Amount(engine.WFTCDPTC()), true);
  // This slot takes text as it stands. The table ends at 19, so from 21 up the "var" texts remain.
  values[AdviceSlot] = engine.CTC().AdviceText();
  return values;
}
