/*
 * Reads the interest entered on the document in two groups: amounts taken as they stand, of which
 * only the ordinary account gets an exemption, and bonds entered net, which are grossed up through
 * F8. The groups meet in TotalNationalSavingsGross, while the tax deducted is worked out from the
 * second group alone.
 */
#include "TNATSAV.h"

#include "engine/DivideByConstant.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"

namespace {

constexpr double OrdinaryAccountExemption = 70;

const TSavingsBonds& Bonds(const TTaxDocument& doc) {
  return doc.Income.Savings.SavingsBonds;
}

}  // namespace

double TNATSAV::OrdinaryAccountInterest() {
  return Bonds(Document()).OrdinaryAccount;
}

double TNATSAV::CapitalBondsInterest() {
  return Bonds(Document()).CapitalBonds;
}

double TNATSAV::IncomeBondsInterest() {
  return Bonds(Document()).IncomeBonds;
}

double TNATSAV::InvestmentAccountInterest() {
  return Bonds(Document()).InvestmentAccount;
}

double TNATSAV::DepositBondInterest() {
  return Bonds(Document()).DepositBond;
}

double TNATSAV::PensionersBondInterest() {
  return Bonds(Document()).PensionersBond;
}

double TNATSAV::FixedRateSavingsBondNet() {
  return Bonds(Document()).FixedRateSavingsBond;
}

double TNATSAV::FirstOptionBondNet() {
  return Bonds(Document()).FirstOptionBonds;
}

double TNATSAV::OrdinaryAccountTaxable() {
  // The floor stops an unused exemption from reducing the other accounts' interest: 50 gives 0,
  // not -20, and 100 gives 30.
  return MaxDouble(0, OrdinaryAccountInterest() - OrdinaryAccountExemption);
}

double TNATSAV::FixedRateSavingsBondGross() {
  return DivideByConstant(FixedRateSavingsBondNet(), Root.Varia().F8);
}

double TNATSAV::FirstOptionBondGross() {
  return DivideByConstant(FirstOptionBondNet(), Root.Varia().F8);
}

double TNATSAV::NationalSavingsTaxableAmount() {
  return OrdinaryAccountTaxable() + CapitalBondsInterest() + IncomeBondsInterest() +
         InvestmentAccountInterest() + DepositBondInterest() + PensionersBondInterest();
}

double TNATSAV::FirstOptionBondsGross() {
  return FixedRateSavingsBondGross() + FirstOptionBondGross();
}

double TNATSAV::TotalNationalSavingsGross() {
  return FirstOptionBondsGross() + NationalSavingsTaxableAmount();
}

double TNATSAV::FirstOptionBondsNet() {
  return FixedRateSavingsBondNet() + FirstOptionBondNet();
}

double TNATSAV::FirstOptionBondsTaxDeducted() {
  // This equals gross less net only while F8 is 1 - C8: with 0.8 and 0.2, a net 80 is 100 gross
  // and bears 20 of tax.
  return FirstOptionBondsGross() * Root.Varia().C8;
}
