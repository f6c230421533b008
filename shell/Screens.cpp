/*
 * Holds the navigator's tree as one constant table and answers questions about single screens from
 * it. Screens() hands out the whole run of rows for code that lists them or counts positions,
 * while FindScreen picks out one row by id, and the facsimile and printing checks read that row's
 * kind. The gating check works on id numbers alone and never touches the table. Row order carries
 * the tree: a row's parent is the nearest earlier row with a lower level, so "Business turnover"
 * at level 4 belongs to "Income and expenses" at level 3. Nothing here changes at run time, so
 * calls may come in any order.
 */
#include "Screens.h"

#include <iterator>

namespace {

using enum TScreenKind;

// clang-format off
constexpr TScreen Table[] = {
    // level, caption,                                 id, page class,                  kind,      link name
    {0, "Personal tax document",                          100, "TfTaxDocument",              Section,   "IDD_PERSONAL_TAX_DOCUMENT"},
    {1, "Personal details section",                       200, "TfPersonalSection",          Section,   "IDD_PERSONAL_SECTION"},
    {2, "Personal details",                               300, "TfPersonalDetails",          Page,      "IDD_PERSONAL_DETAILS"},
    {2, "Tax return details",                             400, "TfTaxDetails",               Page,      "IDD_TAX_DETAILS"},
    {2, "Non-residence section",                          500, "TfNonResSection",            Section,   "IDD_NON_RESIDENCE_SECTION"},
    {3, "Non-residence",                                  600, "TfNonRes_1",                 Page,      "IDD_NON_RESIDENCE_1"},
    {3, "Not ordinarily resident",                        700, "TfNonRes_2",                 Page,      "IDD_NON_RESIDENCE_2"},
    {3, "Non-domiciled",                                  800, "TfNonRes_3",                 Page,      "IDD_NON_RESIDENCE_3"},
    {3, "Dual residence",                                 900, "TfNonRes_4",                 Page,      "IDD_NON_RESIDENCE_4"},
    {1, "Income",                                        1000, "TfIncomeSection",            Section,   "IDD_INCOME_SECTION"},
    {2, "Employment",                                    1100, "TfEmploymentSection",        Section,   "IDD_INC_EMP_SECTION"},
    {3, "Employer details",                              1200, "TfEmployerDetails",          Page,      "IDD_EMPLOYER"},
    {3, "Income and tax paid",                           1300, "TfEmployerIncomeAndTaxPaid", Page,      "IDD_INC_AND_TAX_PAID"},
    {3, "Benefits from employment",                      1400, "TfEmpFringeBenefits",        Page,      "IDD_FRINGE_BENEFITS"},
    {3, "Expenses",                                      1500, "TfEmpExpenses",              Page,      "IDD_EXPENSES"},
    {3, "Lump sums",                                     1600, "TfEmpLumpSums",              Page,      "IDD_LUMP_SUMS"},
    {2, "Ministers of religion",                         1700, "TfMORSection",               Section,   "IDD_MINISTERS_SECTION"},
    {3, "Income (ministers)",                            1800, "TfMORIncome",                Page,      "IDD_MOR_INCOME"},
    {3, "Benefits (ministers)",                          1900, "TfMORBenefits",              Page,      "IDD_MOR_BENEFITS"},
    {3, "Expenses (ministers)",                          2000, "TfMORExpenses",              Page,      "IDD_MOR_EXPENSES"},
    {3, "Lump sums (ministers)",                         2100, "TfMORLumpSums",              Page,      "IDD_MOR_LUMP_SUMS"},
    {2, "Share schemes",                                 2200, "TfEmpShareSection",          Section,   "IDD_SHARE_SCHEMES_SECTION"},
    {3, "Approved savings-related",                      2300, "TfEmpShareASR",              Page,      "IDD_SHARE_APP_SAV_REL"},
    {3, "Approved discretionary",                        2400, "TfEmpShareAD",               Page,      "IDD_SHARE_APP_DISC"},
    {3, "Enterprise management incentives",              2500, "TfEmpShareEMI",              Page,      "IDD_SHARE_ENT_MGMT_INCENTIVES"},
    {3, "Unapproved share schemes",                      2600, "TfEmpShareUNAP",             Page,      "IDD_SHARE_UNAPPROVED"},
    {3, "Approved all-employee",                         2700, "TfEmpShareAESP",             Page,      "IDD_SHARE_APPROVED_ALL_EMP"},
    {3, "Shares acquired",                               2800, "TfEmpShareACQ",              Page,      "IDD_SHARE_ACQUIRE"},
    {2, "Self-employment",                               2900, "TfSESection",                Section,   "IDD_SELF_EMP_SECTION"},
    {3, "Business details",                              3000, "TfSEBusinessDetails",        Page,      "IDD_BUSINESS_DETAILS"},
    {3, "Income and expenses",                           3100, "TfSEIncomeExpenses",         Section,   "IDD_SLF_INC_EXP"},
    {4, "Business turnover",                             3200, "TfSETurnover",               Page,      "IDD_SLF_TURNOVER"},
    {4, "Business expenses",                             3300, "TfSEExpenses",               Page,      "IDD_SLF_EXPENSES"},
    {3, "Allowances and adjustments",                    3400, "TfSEAllowAdjust",            Section,   "IDD_SLF_ADJUST"},
    {4, "Capital allowances",                            3500, "TfSECapAllow",               Page,      "IDD_SLF_CAP_ALLOW"},
    {4, "Adjustments",                                   3600, "TfSEAdProfitLoss",           Page,      "IDD_SLF_ADJUSTMENTS"},
    {4, "Losses",                                        3700, "TfSELosses",                 Page,      "IDD_SLF_LOSSES"},
    {3, "Other income/deductions",                       3800, "TfSEOtherIncome",            Page,      "IDD_SLF_OTHER"},
    {3, "Balance sheet",                                 3900, "TfSEBalanceSheet",           Page,      "IDD_SLF_BALANCE_SHEET"},
    {2, "Partnerships",                                  4000, "TfPISection",                Section,   "IDD_PART_INC_SECTION"},
    {3, "Details",                                       4100, "TfPIPartnershipDetails",     Page,      "IDD_PART_DETAILS"},
    {3, "Trading income",                                4200, "TfPITradingSection",         Section,   "IDD_PART_TRADING_INCOME_SECTION"},
    {4, "Profits",                                       4300, "TfPIProfits",                Page,      "IDD_PART_PROFITS"},
    {4, "Losses/deductions",                             4400, "TfPILossesDeductions",       Page,      "IDD_PART_LOSS_DEDUCT"},
    {3, "Taxed income",                                  4500, "TfPITaxedIncome",            Page,      "IDD_PART_TAXED_INC"},
    {3, "Untaxed income",                                4600, "TfPIUntaxedIncomeSection",   Section,   "IDD_PART_UNTAXED_INC_SECTION"},
    {4, "Property",                                      4700, "TfPIUTILandAndProperty",     Page,      "IDD_PART_LAND_AND_PROPERTY"},
    {4, "Foreign income",                                4800, "TfPIUTIForeignIncome",       Page,      "IDD_PART_FOREIGN_INC"},
    {4, "Other untaxed income",                          4900, "TfPIUTIOther",               Page,      "IDD_PART_OTHER_UNTAXED_INC"},
    {2, "Savings and investments",                       5000, "TfSISection",                Section,   "IDD_SI_SECTION"},
    {3, "National Savings",                              5100, "TfSINatSavings",             Page,      "IDD_SI_NAT_SAVINGS"},
    {3, "Shares and unit trusts",                        5200, "TfSIDiviUnits",              Page,      "IDD_SI_DIVI_UT"},
    {3, "Life insurance",                                5300, "TfSILifeInsurance",          Page,      "IDD_SI_LIFEINS"},
    {3, "Interest and other investment income",          5400, "TfSIInterestAndOther",       Page,      "IDD_SI_INTEREST_OTHER_INV"},
    {2, "Foreign",                                       5500, "TfForeignSection",           Section,   "IDD_FOREIGN_SECTION"},
    {3, "Foreign savings and investments",               5600, "TfFISavings",                Page,      "IDD_FOREIGN_SAVINGS"},
    {3, "Foreign property",                              5700, "TfFIProperty",               Page,      "IDD_FOREIGN_PROPERTY"},
    {3, "Foreign trusts",                                5800, "TfForeignTrusts",            Page,      "IDD_FOREIGN_TRUSTS"},
    {3, "Other foreign income",                          5900, "TfFIOther",                  Page,      "IDD_FOREIGN_OTHER"},
    {3, "Entered elsewhere",                             6000, "TfFIElsewhere",              Page,      "IDD_FOREIGN_ELSEWHERE"},
    {2, "Pensions and benefits",                         6100, "TfPensionBenefitsSection",   Section,   "IDD_BEN_PEN_SECTION"},
    {3, "Benefits",                                      6200, "TfBenefits",                 Page,      "IDD_BENEFITS"},
    {3, "Pensions",                                      6300, "TfPensions",                 Page,      "IDD_PENSIONS"},
    {2, "Land and property",                             6400, "TfPropertySection",          Section,   "IDD_PROPERTY_SECTION"},
    {3, "Background information",                        6500, "TfPropertyBackgroundInfo",   Page,      "IDD_PROP_BACKGROUND"},
    {3, "Furnished holiday lets",                        6600, "TfFurnishedHoliday",         Page,      "IDD_PROP_FURN_HOL"},
    {3, "Other property income",                         6700, "TfOtherProperty",            Page,      "IDD_PROP_OTHER_PROPERTY"},
    {2, "Other income",                                  6800, "TfOtherIncomeSection",       Section,   "IDD_INCOME_OTHER_SECTION"},
    {3, "Trusts and estates",                            6900, "TfOITrusts",                 Page,      "IDD_TRUSTS"},
    {3, "All other income",                              7000, "TfOIOther",                  Page,      "IDD_OTHER_INCOME"},
    {1, "Reliefs",                                       7100, "TfReliefsSection",           Section,   "IDD_RELIEFS_SECTION"},
    {2, "Loans",                                         7200, "TfOutLoansMortgages",        Page,      "IDD_RELIEFS_LOAN_MORT"},
    {2, "Pension contributions",                         7300, "TfOutPensionSection",        Section,   "IDD_RELIEFS_PEN_SECTION"},
    {3, "Personal pension",                              7400, "TfOutPenPersonal",           Page,      "IDD_RELIEFS_PEN_PERSONAL"},
    {3, "Other pension contributions",                   7500, "TfOutPenOther",              Page,      "IDD_RELIEFS_PEN_OTHER"},
    {2, "Charitable gifts",                              7600, "TfOutCharity",               Page,      "IDD_RELIEFS_CHARITY_GIFT"},
    {2, "Other reliefs",                                 7700, "TfOutOther",                 Page,      "IDD_RELIEFS_OTHER"},
    {1, "Allowances and credits",                        7800, "TfAllowancesSection",        Section,   "IDD_ALLOWANCES_SECTION"},
    {2, "Over-65 married couple's",                      7900, "TfAllowancesMCA",            Page,      "IDD_MCA"},
    {2, "Blind person's",                                8000, "TfAllowancesBlind",          Page,      "IDD_BLIND_ALL"},
    {2, "Tax credits",                                   8100, "TfAllowancesTaxCredits",     Page,      "IDD_TAX_CREDITS"},
    {1, "Capital gains tax",                             8200, "TfCGTSection",               Section,   "IDD_CGT_SECTION"},
    {2, "Disposals",                                     8300, "TfCGTDisposals",             Page,      "IDD_CGT_DISPOSALS"},
    {2, "Trust gains",                                   8400, "TfCGTTrustGains",            Page,      "IDD_CGT_TRUSTGAINS"},
    {2, "Capital losses",                                8500, "TfCGTLosses",                Page,      "IDD_CGT_LOSSES"},
    {1, "Other information",                             8600, "TfOtherInfoSection",         Section,   "IDD_OTHER_INFO_SECTION"},
    {2, "Tax reconciliation",                            8700, "TfTaxAlreadyPaid",           Page,      "IDD_TAX_RECONCILIATION"},
    {2, "Claim tax repayment",                           8800, "TfTaxRefund",                Page,      "IDD_TAX_REFUND"},
    {1, "Review",                                        8900, "TfReview",                   Section,   "IDD_REVIEW_SECTION"},
    {2, "Messages",                                      9000, "TfTaxReviewSection",         Messages,  "IDD_REVIEW_MESSAGES"},
    {2, "Summary",                                       9100, "TfTaxSumm",                  Report,    "IDD_REVIEW_SUMMARY"},
    {2, "Tax credits report",                            9200, "TfTaxReviewWFTCDPTC",        Report,    "IDD_REVIEW_TAX_CREDITS"},
    {1, "Inland Revenue forms",                         10001, "TfPersonalTaxReturn",        Section,   "IDD_PERSONAL_TAX_RETURN_SECTION"},
    {2, "Core Tax Return (SA100)",                      10100, "TfSA100",                    Facsimile, "IDD_SA100"},
    {3, "Employment Pages (SA101)",                     10200, "TfSA101",                    Facsimile, "IDD_SA100_EMP"},
    {3, "Ministers of Religion (SA101M)",               10300, "TfSA101M",                   Facsimile, "IDD_SA100_MOR"},
    {3, "Share schemes (SA102)",                        10400, "TfSA102",                    Facsimile, "IDD_SA100_SHARES"},
    {3, "Self-employment (SA103)",                      10500, "TfSA103",                    Facsimile, "IDD_SA100_SELF_EMP"},
    {3, "Partnership (short) (SA104)",                  10600, "TfSA104",                    Facsimile, "IDD_SA100_PARTNER_SHORT"},
    {3, "Partnership (full) (SA104F)",                  10700, "TfSA104F",                   Facsimile, "IDD_SA100_PARTNER_FULL"},
    {3, "Land and property (SA105)",                    10800, "TfSA105",                    Facsimile, "IDD_SA100_LAND"},
    {3, "Foreign (SA106)",                              10900, "TfSA106",                    Facsimile, "IDD_SA100_FOREIGN"},
    {3, "Trusts and estates (SA107)",                   11000, "TfSA107",                    Facsimile, "IDD_SA100_TRUSTS"},
    {3, "Capital gains (SA108)",                        11100, "TfSA108",                    Facsimile, "IDD_SA100_CAPGAINS"},
    {3, "Non-residence (SA109)",                        11200, "TfSA109",                    Facsimile, "IDD_SA100_NONRES"},
    {2, "Claim for repayment (R40)",                    11300, "TfR40",                      Facsimile, "IDD_R40"},
    {2, "Claim for Children's Tax Credit (11CTC)",      11400, "Tf11CTC",                    Facsimile, "IDD_11CTC"},
    {2, "Claim to reduce payments on account (SA303)",  11500, "TfSA303",                    Facsimile, "IDD_SA303"},
    {0, "Partnership tax document",                     11600, "TfPartnerReturnSection",     Section,   "IDD_PARTRET_SECTION"},
    {1, "Partnership details section",                  11700, "TfPRDetailsSection",         Section,   "IDD_PARTRET_DETAILS_SECTION"},
    {2, "Partnership details",                          11800, "TfPRDetails",                Page,      "IDD_PARTRET_DETAILS"},
    {2, "Partnership chargeable assets",                11900, "TfPRCGT",                    Page,      "IDD_PARTRET_CGT"},
    {1, "Partnership trading income section",           12000, "TfPRTradingSection",         Section,   "IDD_PARTRET_TRADING_SECTION"},
    {2, "Trade/profession details",                     12100, "TfPRTradeDetails",           Page,      "IDD_PARTRET_TRADE_DETAILS"},
    {2, "Income/expenses section",                      12200, "TfPRIncExpSection",          Section,   "IDD_PARTRET_INCEXP_SECTION"},
    {3, "Partnership turnover",                         12300, "TfPRTurnover",               Page,      "IDD_PARTRET_TURNOVER"},
    {3, "Partnership expenses",                         12400, "TfPRExpenses",               Page,      "IDD_PARTRET_EXPENSES"},
    {2, "Allowances/deductions",                        12500, "TfPRCapitalAllowances",      Page,      "IDD_PARTRET_ALLOWS_DED"},
    {2, "Partnership Balance sheet",                    12600, "TfPRBalanceSheet",           Page,      "IDD_PARTRET_BALANCE_SHEET"},
    {1, "Partnership land and property section",        12700, "TfPRPropertySection",        Section,   "IDD_PARTRET_PROPERTY_SECTION"},
    {2, "Partnership furnished holiday lets",           12800, "TfPRPropFurnHol",            Page,      "IDD_PARTRET_PROP_FURNHOL"},
    {2, "Partnership other property income",            12900, "TfPRPropOther",              Page,      "IDD_PARTRET_PROP_OTHER"},
    {1, "Partnership foreign section",                  13000, "TfPRForeignSection",         Section,   "IDD_PARTRET_FOREIGN_SECTION"},
    {2, "Foreign income (UK tax deducted)",             13100, "TfPRForeignUKTax",           Page,      "IDD_PARTRET_FOREIGN_UKTAX"},
    {2, "Foreign income (no UK tax deducted)",          13200, "TfPRForeignNoUKTax",         Page,      "IDD_PARTRET_FOREIGN_NOUKTAX"},
    {2, "Foreign properties",                           13300, "TfPRForeignProperty",        Page,      "IDD_PARTRET_FOREIGN_PROPERTY"},
    {1, "Partnership savings and investments",          13400, "TfPRSISection",              Section,   "IDD_PARTRET_SI_SECTION"},
    {2, "Partnership shares and unit trusts",           13500, "TfPRSIDividends",            Page,      "IDD_PARTRET_SI_DIVIDENDS"},
    {2, "Partnership interest",                         13600, "TfPRSIInterest",             Page,      "IDD_PARTRET_SI_INTEREST"},
    {1, "Partnership other income",                     13700, "TfPROther",                  Page,      "IDD_PARTRET_OTHER"},
    {1, "Partnership messages",                         14900, "TfPRMessages",               Messages,  "IDD_PARTRET_MESSAGES"},
    {1, "Partnership statement section",                13800, "TfPRStateSection",           Section,   "IDD_PARTRET_STATE_SECTION"},
    {2, "Partner's trading income",                     13900, "TfPRStatement",              Page,      "IDD_PARTRET_STATE_TRADING"},
    {2, "Partner's other income",                       14000, "TfPRStateOther",             Page,      "IDD_PARTRET_STATE_OTHER"},
    {1, "Partnership Inland Revenue Forms",             14100, "TfPRFormsSection",           Section,   "IDD_PARTRET_FORMS_SECTION"},
    {2, "Partnership tax return (SA800)",               14200, "TfSA800",                    Facsimile, "IDD_SA800"},
    {2, "Partnership statement (SA800(PS))",            14300, "TfSA800PS",                  Facsimile, "IDD_SA800_PS"},
    {2, "Partnership extra trading (SA800(TP))",        14400, "TfSA800TP",                  Facsimile, "IDD_SA800_TP"},
    {2, "Partnership land and property (SA801)",        14500, "TfSA801",                    Facsimile, "IDD_SA801"},
    {2, "Partnership foreign (SA802)",                  14600, "TfSA802",                    Facsimile, "IDD_SA802"},
    {2, "Partnership chargeable assets (SA803)",        14700, "TfSA803",                    Facsimile, "IDD_SA803"},
    {2, "Partnership savings and investments (SA804)",  14800, "TfSA804",                    Facsimile, "IDD_SA804"},
};
// clang-format on

static_assert(std::size(Table) == 142);

}  // namespace

// The index into this span is a screen's position, which LinkPosition returns and SectionLinkNames
// and ScreensDatText follow. Up to id 9200 the index is id / 100 - 1, so "Employer details" with
// id 1200 is at 11; from there on the numbering is less regular, with 10001 at 92, 10100 at 93 and
// 14900 at 130. Inserting or moving a row therefore shifts the position of the rows after it,
// though their ids stay the same. LinkPosition compares upper-cased text, so a row's link name
// must be in capitals and begin with "IDD_" to be found.
std::span<const TScreen> Screens() {
  // The array converts to a span that takes its length from the array type and copies no rows. The
  // table has static storage, so the span and the pointers in its rows stay valid for the whole
  // run. The static_assert above fixes the length at 142, so adding or removing a row stops the
  // build until that number is changed too.
  return Table;
}

// The lookup goes by id, not by position, and walks the rows from the top. A binary search would
// not work, because the ids are not in ascending order: "Partnership messages" with 14900 stands
// between 13700 and 13800. The result points into the constant table, so it stays valid, needs no
// release and can be compared with the address of a row from Screens(). Callers have to test it
// before reading a field, as IsFacsimileScreen and IsPrintableScreen do.
const TScreen* FindScreen(int id) {
  // The loop variable must be a reference: with a copy, the address returned would be that of a
  // local that is gone when the function ends. The first match ends the search, so ids have to be
  // unique; a second row with the same id would still be listed by Screens() but could not be
  // reached from here.
  for (const TScreen& screen : Table)
    if (screen.Id == id) return &screen;
  // Zero, negative numbers and numbers between two ids, such as 150, all end up here after the
  // whole table has been compared. There is no rounding to a neighbouring screen.
  return nullptr;
}

// The answer comes from the number alone, so an id inside the range is gated even when no row has
// it: 10150 gives true here, while FindScreen(10150) gives nullptr. The kind could not decide
// this, since the repayment claim form with id 11300 is a facsimile like the SA100 pages and yet
// is not gated. The ids are repeated here as plain numbers, so renumbering a report or one of
// these forms in the table means changing this test as well; the build does not check that the two
// agree.
bool IsGatedScreen(int id) {
  // Both ends of the range count. It runs from "Core Tax Return (SA100)" at 10100 to
  // "Non-residence (SA109)" at 11200, which is twelve rows, and with the two reports that makes
  // fourteen gated screens. The section heading at 10001 falls just below the range and the
  // repayment claim at 11300 just above it, so both give false. So do the messages page at 9000,
  // which can thus be reached while errors remain, and the partnership forms from 14200 to 14800.
  // A new form numbered between the two ends becomes gated without any change here.
  return id == 9100 || id == 9200 || (id >= 10100 && id <= 11200);
}

// Goes by the kind in the table, so a new row marked Facsimile is recognised without a change
// here. At present that covers 22 rows: the personal forms and claims from 10100 to 11500 and the
// partnership forms from 14200 to 14800. The heading rows above them, 10001 and 14100, are
// sections and give false.
bool IsFacsimileScreen(int id) {
  const TScreen* screen = FindScreen(id);
  // The pointer is tested first, and the && stops there for an unknown id, so the kind is never
  // read through a null pointer and the answer is simply false. That makes the function usable
  // with a number that has not been looked up before.
  return screen && screen->Kind == Facsimile;
}

// Decides by kind as well, so the printing rule follows a row when its id or place changes. For
// example, 1100, the "Employment" heading, gives true, while 1200, the "Employer details" page
// beneath it, gives false. Printing and gating are separate answers: 9100 is both printable and
// gated, 9000 is printable but not gated, and 1200 is neither. A caller that needs both conditions
// has to ask both functions.
bool IsPrintableScreen(int id) {
  const TScreen* screen = FindScreen(id);
  // An unknown id has no kind to judge by, so it counts as not printable. The return also guards
  // the four reads through the pointer below.
  if (!screen) return false;
  // With the five kinds there are now, this is the same as asking for anything but Page. Naming
  // the accepted kinds means that a kind added to TScreenKind later stays unprintable until it is
  // listed here, whereas a test against Page would let it through at once. The order of the
  // comparisons does not affect the result.
  return screen->Kind == Facsimile || screen->Kind == Section || screen->Kind == Report ||
         screen->Kind == Messages;
}
