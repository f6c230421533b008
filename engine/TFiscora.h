// The calculation engine: the tax-year constants and the hundred calculators,
// computing for one document and its spouse's. Figures compute on demand and
// the memoised ones keep their value until the next Reset, so whoever edits a
// document or attaches another one calls Reset (or Refresh) before reading
// again.
#pragma once

#include "engine/CalculatorList.h"
#include "engine/TMemo.h"
#include "engine/TVaria.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TIniFile;
class TTaxBase;
class TTaxDocument;

#define FISCORA_DECLARE_CALCULATOR(Name) class T##Name;
FISCORA_CALCULATORS(FISCORA_DECLARE_CALCULATOR)
#undef FISCORA_DECLARE_CALCULATOR

class TFiscora {
public:
  // No settings file: every constant 0, every date none.
  TFiscora();
  // Loads the constants of the Variables section; TSettingsError names the
  // first key that is missing or does not convert, and no engine is built.
  explicit TFiscora(const TIniFile& settings);
  ~TFiscora();
  TFiscora(const TFiscora&) = delete;
  TFiscora& operator=(const TFiscora&) = delete;

  const TVaria& Varia() const { return Constants; }

  // Points every calculator at the document and the spouse's (nullptr for
  // none). Memoised figures stay as they are: follow it with Reset.
  void SetDocuments(TTaxDocument* document, TTaxDocument* spouse) noexcept;
  // Forgets every memoised figure, the return questions' included.
  void Reset() noexcept;
  // Resets only when the documents attached, what they hold or the carry-back
  // switch differ from when the last Refresh reset: a page that only reads
  // figures reuses those computed for the page before it.
  void Refresh();

  TTaxDocument* Document() const { return Doc; }
  TTaxDocument* SpouseDocument() const { return SpouseDoc; }

#define FISCORA_ACCESSOR(Name)                                                                     \
  T##Name& Name() {                                                                                \
    return *Calculators.Name;                                                                      \
  }
  FISCORA_CALCULATORS(FISCORA_ACCESSOR)
#undef FISCORA_ACCESSOR

  // The return's questions, each answered once between two Resets. A chain
  // of tests stops at the first that holds, so later cells are not read.
  bool Employment();
  bool ShareSchemes();
  bool SelfEmployment();
  bool Partnership();
  bool LandProperty();  // a sum below 0 counts too
  bool TaxableIncomeFromOverseasPensionsEtc();
  bool TransferOfAssets();
  bool TaxCreditReliefClaim();
  bool TrustsEtc();
  bool CapitalGainsDisposalOfOnlyMainResidence();
  bool CapitalGainsDisposalOfAssetsOverLimit();
  bool CapitalGainsChargeableGainsExemption();
  bool ClaimResidentNotOrdinarilyResidentEtc();
  bool IncomeFromUKSavingsAndInvestments();
  bool ReceiptOfUKPensionEtc();
  bool ReceiptOfGainsOrRefunds();
  bool ReceiptOfAnyOtherIncomeEtc();
  bool ClaimForReliefOfPensionContribution();
  bool ClaimForAnyOfTheFollowingReliefs();
  bool DoYouWantToClaimAnyOfTheFollowingAllowances();
  bool AreYouLiableToMakeStudentLoanRepayments();
  bool CalculateOwnTax();
  bool ClaimRepayment();
  bool TaxRefunded();
  bool AreYourDetailsOnTheFrontOfTheFormWrong();
  // The partnership return's.
  bool PartnershipLandProperty();
  bool PartnershipForeignIncome();
  bool PartnershipTrade();
  bool PartnershipChargeableAssets();
  bool PartnershipIncludedCompany();
  bool PartnershipIncludedNonResident();
  bool PartnershipIncludesControlledAbroad();
  bool PartnershipOnBehalfOfEEIG();
  // Made of the ones above, and asked afresh each time.
  bool ForeignPages();
  bool CapitalGainsOverLimits();
  bool Step2();  // whether any supplementary page is needed
  bool FullPartnershipStatement();

  // Fills LargestTrade with the business or partnership whose taxable profit
  // is strictly the largest, businesses first; none when no profit is above
  // 0. Reset leaves LargestTrade as it is.
  void FindLargestTrade();

  // A calculator that is not one of the hundred (a test's probe) is given the
  // documents and reset after them while it is attached.
  void Attach(TTaxBase& calculator);
  void Detach(TTaxBase& calculator);

private:
  // The scopes put back what they change, so a Refresh after them still
  // knows what the figures are computed from.
  friend class TCarryBackScope;
  friend class TSpouseSwap;
  void ForgetFigures() noexcept;
  // A calculator wrote into a document: the next Refresh resets, whatever
  // the document holds by then.
  friend class TTaxBase;
  void DocumentWritten() noexcept { RefreshedFor.reset(); }

  void CreateCalculators();
  // The document the questions read: an empty return while none is attached.
  const TTaxDocument& CurrentDocument() const;

  TTaxDocument* Doc = nullptr;
  TTaxDocument* SpouseDoc = nullptr;
  const TVaria Constants;

  struct TCalculators {
#define FISCORA_CALCULATOR_FIELD(Name) std::unique_ptr<T##Name> Name;
    FISCORA_CALCULATORS(FISCORA_CALCULATOR_FIELD)
#undef FISCORA_CALCULATOR_FIELD
  } Calculators;

  // The memoised questions of the return: the personal return's, then the
  // partnership return's.
  struct TQuestionMemos {
    TMemo<bool> Employment, ShareSchemes, SelfEmployment, Partnership, LandProperty,
        TaxableIncomeFromOverseasPensionsEtc, TransferOfAssets, TaxCreditReliefClaim, TrustsEtc,
        CapitalGainsDisposalOfOnlyMainResidence, CapitalGainsDisposalOfAssetsOverLimit,
        CapitalGainsChargeableGainsExemption, ClaimResidentNotOrdinarilyResidentEtc,
        IncomeFromUKSavingsAndInvestments, ReceiptOfUKPensionEtc, ReceiptOfGainsOrRefunds,
        ReceiptOfAnyOtherIncomeEtc, ClaimForReliefOfPensionContribution,
        ClaimForAnyOfTheFollowingReliefs, DoYouWantToClaimAnyOfTheFollowingAllowances,
        AreYouLiableToMakeStudentLoanRepayments, CalculateOwnTax, ClaimRepayment, TaxRefunded,
        AreYourDetailsOnTheFrontOfTheFormWrong;
    TMemo<bool> PartnershipLandProperty, PartnershipForeignIncome, PartnershipTrade,
        PartnershipChargeableAssets, PartnershipIncludedCompany, PartnershipIncludedNonResident,
        PartnershipIncludesControlledAbroad, PartnershipOnBehalfOfEEIG;
  } Questions;

  std::vector<TTaxBase*> Attached;

  // What the figures depend on besides the constants.
  struct TInputs {
    TTaxDocument* Document = nullptr;
    TTaxDocument* Spouse = nullptr;
    double CarryBackSwitch = 0;
    std::string Contents, SpouseContents;
    bool operator==(const TInputs&) const = default;
  };
  static void WriteContents(TTaxDocument* doc, std::string& out);
  std::optional<TInputs> RefreshedFor;  // none after a Reset
  TInputs NextInputs;
};

// The program's one engine, for the windows and the filing program. Engine
// code never reads it: a cell reaches the engine it belongs to through Root.
extern std::unique_ptr<TFiscora> CalcEngine;
