/*
 * Takes each business and partnership through the same steps: taxable profit from SELF or
 * PARTPROFIT, less the change of basis, less the trade's own adjustments brought forward, floored
 * at 0 both times. The results are added up, losses from other businesses and other adjustments
 * come off the total once, and the part above C32, capped at C33, is charged at C34 unless the
 * taxpayer is exempt by age. The list sums are memoised, so a change to a trade reaches them only
 * after Reset.
 */
#include "TNICS.h"

#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "engine/TPARTPROFIT.h"
#include "engine/TPersonal.h"
#include "engine/TSELF.h"
#include "model/TTaxDocument.h"

namespace {

// A trade's taxable profit less its change of basis, floored.
double ProfitBeforeAdjustments(bool excepted, double taxableProfits, double changeOfBasis) {
  // The arguments are evaluated before the call, so an excepted trade's taxable profits are still
  // worked out and then dropped.
  if (excepted) return 0;
  // The floor keeps one trade's loss from reducing another's profit: 5,000 and -2,000 add up to
  // 5,000 later, not 3,000.
  return MaxDouble(0, taxableProfits - changeOfBasis);
}

}  // namespace

bool TNICS::BusinessExcepted(const TBusiness& business) {
  return business.NI.Class4Exception == 1;
}

double TNICS::BusinessAdjustmentsBroughtForward(const TBusiness& business) {
  return business.NI.NICAdjustmentsBroughtForward;
}

double TNICS::BusinessChangeOfBasis(const TBusiness& business) {
  return business.Allowance.CashAccountingAdjustment;
}

double TNICS::BusinessLossesFromOtherBusinesses(const TBusiness& business) {
  return business.NI.NICLossesFromOtherBusinesses;
}

double TNICS::BusinessOtherAdjustments(const TBusiness& business) {
  return business.NI.NICOtherAdjustments;
}

double TNICS::BusinessProfitBeforeAdjustments(const TBusiness& business) {
  return ProfitBeforeAdjustments(BusinessExcepted(business),
                                 Root.SELF().TotalTaxableProfits(business),
                                 BusinessChangeOfBasis(business));
}

double TNICS::BusinessProfitLessBroughtForward(const TBusiness& business) {
  return BusinessProfitBeforeAdjustments(business) - BusinessAdjustmentsBroughtForward(business);
}

double TNICS::BusinessClass4Profit(const TBusiness& business) {
  // An excepted trade with 300 brought forward arrives here as 0 - 300; without this floor the 300
  // would eat into the other trades' profits.
  return MaxDouble(0, BusinessProfitLessBroughtForward(business));
}

bool TNICS::PartnershipExcepted(const TIndPartner& partner) {
  return partner.Class4Exception == 1;
}

double TNICS::PartnershipAdjustmentsBroughtForward(const TIndPartner& partner) {
  return partner.NICAdjustmentsBroughtForward;
}

double TNICS::PartnershipChangeOfBasis(const TIndPartner& partner) {
  return partner.CashAccountingAdjustment;
}

double TNICS::PartnershipLossesFromOtherBusinesses(const TIndPartner& partner) {
  return partner.NICLossesFromOtherBusinesses;
}

double TNICS::PartnershipOtherAdjustments(const TIndPartner& partner) {
  return partner.NICOtherAdjustments;
}

double TNICS::PartnershipProfitBeforeAdjustments(const TIndPartner& partner) {
  return ProfitBeforeAdjustments(PartnershipExcepted(partner),
                                 Root.PARTPROFIT().TotalTaxableProfits(partner),
                                 PartnershipChangeOfBasis(partner));
}

double TNICS::PartnershipProfitLessBroughtForward(const TIndPartner& partner) {
  return PartnershipProfitBeforeAdjustments(partner) -
         PartnershipAdjustmentsBroughtForward(partner);
}

double TNICS::PartnershipClass4Profit(const TIndPartner& partner) {
  return MaxDouble(0, PartnershipProfitLessBroughtForward(partner));
}

double TNICS::BusinessBroughtForwardTotal() {
  return SumOverBusinesses(M.BusinessBroughtForwardTotal,
                           &TNICS::BusinessAdjustmentsBroughtForward);
}

double TNICS::BusinessLossesFromOtherBusinessesTotal() {
  return SumOverBusinesses(M.BusinessLossesFromOtherBusinessesTotal,
                           &TNICS::BusinessLossesFromOtherBusinesses);
}

double TNICS::BusinessOtherAdjustmentsTotal() {
  return SumOverBusinesses(M.BusinessOtherAdjustmentsTotal, &TNICS::BusinessOtherAdjustments);
}

double TNICS::BusinessClass4ProfitsTotal() {
  return SumOverBusinesses(M.BusinessClass4ProfitsTotal, &TNICS::BusinessClass4Profit);
}

double TNICS::PartnershipBroughtForwardTotal() {
  return SumOverPartnerships(M.PartnershipBroughtForwardTotal,
                             &TNICS::PartnershipAdjustmentsBroughtForward);
}

double TNICS::PartnershipLossesFromOtherBusinessesTotal() {
  return SumOverPartnerships(M.PartnershipLossesFromOtherBusinessesTotal,
                             &TNICS::PartnershipLossesFromOtherBusinesses);
}

double TNICS::PartnershipOtherAdjustmentsTotal() {
  return SumOverPartnerships(M.PartnershipOtherAdjustmentsTotal,
                             &TNICS::PartnershipOtherAdjustments);
}

double TNICS::PartnershipClass4ProfitsTotal() {
  return SumOverPartnerships(M.PartnershipClass4ProfitsTotal, &TNICS::PartnershipClass4Profit);
}

double TNICS::Class4ProfitsBeforeAdjustments() {
  // Both sums add floored amounts, so this is never below 0.
  return BusinessClass4ProfitsTotal() + PartnershipClass4ProfitsTotal();
}

double TNICS::OtherAdjustmentsTotal() {
  return BusinessLossesFromOtherBusinessesTotal() + PartnershipLossesFromOtherBusinessesTotal() +
         BusinessOtherAdjustmentsTotal() + PartnershipOtherAdjustmentsTotal();
}

double TNICS::Class4Profits() {
  return MaxDouble(0, Class4ProfitsBeforeAdjustments() - OtherAdjustmentsTotal());
}

double TNICS::ProfitsAboveLowerLimitCapped() {
  // With profits of 30,000, a C32 of 5,000 and a C33 of 20,000, the 25,000 above the limit is cut
  // to 20,000. Profits under C32 give a negative figure, which ChargeableProfits floors.
  return MinDouble(Class4Profits() - Root.Varia().C32, Root.Varia().C33);
}

double TNICS::ChargeableProfits() {
  return MaxDouble(0, ProfitsAboveLowerLimitCapped());
}

double TNICS::Class4NicBeforeExemption() {
  return ChargeableProfits() * Root.Varia().C34;
}

// A date of birth that is not a valid date reads as the day count 0, earlier
// than either constant: such a taxpayer is not exempt.
bool TNICS::Class4AgeExempt() {
  const TDate born = Root.Personal().DateOfBirth();
  if (born == ZeroDate) return false;
  const TPersonalDetails& personal = Document().PersonalDetails;
  // The comparison is strict: a man born on the C35 date itself is not exempt, nor is a woman born
  // on the C36 date.
  if (personal.Male == 1 && born < Root.Varia().C35) return true;
  return personal.Female == 1 && born < Root.Varia().C36;
}

double TNICS::Class4NicDue() {
  // Exemption removes the whole charge; there is no part-year reduction.
  if (Class4AgeExempt()) return 0;
  return Class4NicBeforeExemption();
}

double TNICS::Class4ProfitAdjustments() {
  // The brought forward part has already come off each trade's own profit, so taking this total
  // from Class4ProfitsBeforeAdjustments would deduct it twice.
  return BusinessBroughtForwardTotal() + PartnershipBroughtForwardTotal() + OtherAdjustmentsTotal();
}

double TNICS::ExcessAdjustments() {
  // The counterpart of Class4Profits, and at most one of the two is above 0: profits of 10,000
  // with adjustments of 12,000 give no Class 4 profits and an excess of 2,000.
  return MaxDouble(0, OtherAdjustmentsTotal() - Class4ProfitsBeforeAdjustments());
}

double TNICS::SumOverBusinesses(TMemo<double>& memo, TBusinessCell cell) {
  // The memo returns its first value whichever cell is passed next, so each memo must be paired
  // with one cell only. Sharing a memo between two totals would make the second return the first
  // one's sum.
  return memo.Get([&] {
    return SumOver(Document().Income.SelfEmployment.Businesses,
                   [&](const TBusiness& business) { return (this->*cell)(business); });
  });
}

double TNICS::SumOverPartnerships(TMemo<double>& memo, TPartnershipCell cell) {
  return memo.Get([&] {
    return SumOver(Document().Income.Partnerships,
                   [&](const TIndPartner& partner) { return (this->*cell)(partner); });
  });
}
