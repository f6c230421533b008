// The hundred calculators, in the order the root creates them and gives them
// the documents. Each entry is the class name without its leading "T", which is
// also the root's accessor for it: the entry SUM is the class TSUM, reached as
// Root.SUM().
#pragma once

// clang-format off
#define FISCORA_CALCULATORS(X)                                                                     \
  X(TOTTAX) X(TOTINC) X(AJOB) X(perks) X(lumpsum) X(EXPENSES) X(wrkabrd) X(Othouts) X(ALLOWS)      \
  X(Personal) X(Blind) X(Married) X(Trans) X(MarrAll) X(Apa) X(Wba) X(RRALLOWS) X(ApaOpt)          \
  X(MntOut) X(LifeIns) X(Estates) X(CGT) X(Loans) X(DIVIDENDS) X(TotTCR) X(NICS) X(Topopt)         \
  X(SUM) X(TaxPaid) X(PAY) X(SELF) X(TURNOVER) X(BUSEXP) X(CAPITAL) X(PARTPROFIT) X(PARTINT)       \
  X(PARTTURN) X(PARTRETURN) X(PARTEXP) X(PARTCAPT) X(PARTTRADE) X(PARTHOLLETS)                     \
  X(PARTOTHERRENTALS) X(PARTFOREIGNUKTAX) X(PARTFOREIGNNOUKTAX) X(PARTFOREIGNPROPERTY)             \
  X(PARTINTEREST) X(PARTDIVIDENDS) X(PARTTOTALS) X(PARTVALID) X(PARTWARN) X(BENEFITS)              \
  X(PENSIONS) X(PenCont) X(SANDI) X(NATSAV) X(INTEREST) X(TRUSTS) X(ForSandI) X(ForProp)           \
  X(ForOthr) X(ForElse) X(TST) X(CarryBack) X(PROPRTY) X(OtherRentals) X(HOLLETS) X(RAROPT)        \
  X(MaintIn) X(AllOthInc) X(SurpOpt) X(SHARESCHEMES) X(WARN) X(VALID) X(NONRES) X(ForRem)          \
  X(TAXBANDS) X(SETOFFDEDS) X(SORTINC) X(NOTTAX) X(CGTAX) X(CGADJUST) X(FORLIFE) X(BANDS)          \
  X(TAXINC) X(MCA) X(Personal2) X(MOR) X(MORBEN) X(MOREXP) X(MORLUMP) X(STUDENTS) X(PARTTAXED)     \
  X(PARTUNTAXED) X(PARTPROP) X(PARTFOREIGN) X(OTHSHARES) X(ANNUITIES) X(WFTCDPTC) X(CTC)

// The calculators that keep memoised figures, in the order the root's Reset
// clears them. The others compute afresh on every read.
#define FISCORA_MEMOISING_CALCULATORS(X)                                                           \
  X(LifeIns) X(AJOB) X(SurpOpt) X(NONRES) X(CGT) X(PARTPROFIT) X(lumpsum) X(TST) X(SORTINC)        \
  X(RRALLOWS) X(ALLOWS) X(BANDS) X(TAXINC) X(MCA) X(Personal2) X(PAY) X(TOTTAX) X(TOTINC)          \
  X(TotTCR) X(SUM) X(NICS) X(MOR) X(MORBEN) X(MOREXP) X(MORLUMP) X(STUDENTS) X(PARTTAXED)          \
  X(PARTUNTAXED) X(PARTPROP) X(PARTFOREIGN) X(PARTTRADE) X(PARTHOLLETS) X(PARTOTHERRENTALS)        \
  X(PARTFOREIGNUKTAX) X(PARTFOREIGNNOUKTAX) X(PARTFOREIGNPROPERTY) X(PARTINTEREST)                 \
  X(PARTDIVIDENDS) X(PARTTOTALS) X(PARTVALID) X(PARTWARN) X(OTHSHARES) X(ANNUITIES) X(WFTCDPTC)    \
  X(CTC) X(Personal) X(Married) X(TAXBANDS)
// clang-format on
