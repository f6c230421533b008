/*
 * Decides which official forms start out ticked, from the document's own entries and from what the
 * engine reports. Each flag sits at the index PrintIndex gives for its form code. The last step
 * reads flags set before it, so it has to stay last.
 */
#include "PrintPresets.h"

#include "engine/TCGT.h"
#include "engine/TFiscora.h"
#include "engine/TPARTINTEREST.h"
#include "model/TTaxDocument.h"

TPrintFlags PrintPresets(const TTaxDocument& doc, TFiscora& engine) {
  TPrintFlags flags{};
  auto set = [&flags](std::string_view code, bool value) {
    flags[std::size_t(PrintIndex(code))] = value;
  };
  // The partnership's name alone decides this: it ticks SA800 and leaves SA100 unticked.
  const bool partnershipReturn = !doc.Partnership.PartnershipName.empty();
  const auto& mor = doc.Income.Employment.MinistersOfReligion.Income;
  bool withoutProfit = false;
  bool withProfit = false;
  if (engine.Partnership()) {
    // Both flags can end up true: one entry with a profit and one without tick SA104F and SA104
    // together.
    for (const auto& partner : doc.Income.Partnerships)
      (partner->HasPartnershipProfit() ? withProfit : withoutProfit) = true;
  }

  set("SA100", !partnershipReturn);
  set("SA101", doc.Income.Employment.HasEmployment());
  set("SA101M", !mor.NatureOfAppointment.empty() || !mor.NameOfChurch.empty());
  set("SA102", engine.ShareSchemes());
  set("SA103", engine.SelfEmployment());
  set("SA104", withoutProfit);
  set("SA104F", withProfit);
  set("SA105", engine.LandProperty());
  set("SA106", engine.ForeignPages());
  set("SA107", engine.TrustsEtc());
  set("SA108", engine.CGT().TotalAllowableLosses() > 0 || engine.CapitalGainsOverLimits());
  set("SA109", engine.ClaimResidentNotOrdinarilyResidentEtc());
  set("R40", false);
  set("11CTC", doc.Allowances.CTCDue == 1);
  set("SA303", false);
  set("SA800", partnershipReturn);
  set("SA800PS", engine.FullPartnershipStatement());
  set("SA800TP", doc.Partnership.Trades.Count() >= 2);
  set("SA801", engine.PartnershipLandProperty());
  set("SA802", engine.PartnershipForeignIncome());
  set("SA803", engine.PartnershipChargeableAssets());
  set("SA804", engine.PARTINTEREST().SavingsPagesNeeded());
  // Two trades tick SA800TP even when the partnership has no name. SA100 was ticked above in that
  // case and is cleared here.
  if (flags[std::size_t(PrintIndex("SA800"))] || flags[std::size_t(PrintIndex("SA800TP"))])
    set("SA100", false);
  return flags;
}
