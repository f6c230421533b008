/*
 * Saved savings text is turned into records and back here, with fields and lines compared on the
 * way. The path runs from a stored file, or lines joined by CrLf, through LoadRecord and the
 * version whose layout applies into the record's fields, and out again through SavedRecord. Two
 * templates repeat one check over several record types, so those types need a default constructor.
 * Each test builds its own records and can run alone.
 */
#include "DocumentText.h"

#include "model/Savings.h"
#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

class Savings : public ::testing::Test {
protected:
  TFormatSettingsScope Restore;
};

// True when a record reads exactly the first lines of a blank one saved in
// the newest layout.
template <class T> bool ReadsFirstLines(int lines, double version) {
  T blank;
  const std::string saved = SavedRecord(blank);
  std::size_t end = 0;
  // The search gives the place of a line feed and + 1 steps past it, so end is the length of the
  // lines taken so far: with "[A]\r\n0\r\n" it goes 0, 5, 8. Do not ask for more lines than were
  // saved: npos + 1 is 0, and the search would begin again at the top.
  for (int i = 0; i < lines; ++i) end = saved.find('\n', end) + 1;
  T record;
  return LoadRecord(record, saved.substr(0, end), version);
}

// A record that the partnership return makes the same way: the same lines
// under its own tag.
class TTaggedGross : public TInterestGross {
public:
  // Hands its tag to the base constructor and takes no arguments itself, because ExpectOwnTag
  // makes its record without any.
  TTaggedGross() : TInterestGross("[Own Gross]") {}
};
class TTaggedNet : public TInterestNet {
public:
  TTaggedNet() : TInterestNet("[Own Net]") {}
};
class TTaggedUKUnit : public TUKDividendUnit {
public:
  TTaggedUKUnit() : TUKDividendUnit("[Own UK Unit]") {}
};
class TTaggedInterestUnit : public TInterestDividendUnit {
public:
  TTaggedInterestUnit() : TInterestDividendUnit("[Own Interest Unit]") {}
};
class TTaggedDividend : public TDividend {
public:
  TTaggedDividend() : TDividend("[Own Dividend]") {}
};

// Its tag from construction on, again after Clear, and on the first line saved.
template <class T> void ExpectOwnTag(const std::string& tag) {
  T record;
  EXPECT_EQ(record.Tag, tag);
  // A different tag is put in first, so Clear has to bring the right one back; a Clear that left
  // Tag alone would otherwise pass.
  record.Tag = "[Read]";
  record.Clear();
  EXPECT_EQ(record.Tag, tag);
  // The line end is part of the match, so a longer tag that merely begins with this one fails.
  EXPECT_TRUE(SavedRecord(record).starts_with(tag + "\r\n")) << tag;
}

}  // namespace

// The fixture's amounts differ wherever they stand side by side, so a line
// read into the wrong field shows.
TEST_F(Savings, AVersion6SectionIsReadInItsLayout) {
  TSavings s;
  ASSERT_TRUE(LoadRecord(s, Fixture("savings-version-6.tax"), 6.0));

  const TInterest& i = s.Interest;
  ASSERT_EQ(i.GrossItems.Count(), 2);
  EXPECT_EQ(i.GrossItems[0].ItemNumber, 3);
  EXPECT_EQ(i.GrossItems[0].BankName, "Northern Bank");
  EXPECT_EQ(i.GrossItems[0].AccountNumber, "12345678");
  EXPECT_EQ(i.GrossItems[0].Amount, 100.25);
  EXPECT_EQ(i.GrossItems[1].BankName, "");
  EXPECT_EQ(i.NetItems[0].BankName, "Leeds Building Society");
  EXPECT_EQ(i.NetItems[0].AmountAfterTax, 80);
  EXPECT_EQ(i.NetItems[0].Reserved1, 1.11);
  EXPECT_EQ(i.NetItems[0].Reserved2, 2.22);
  EXPECT_EQ(i.GrossTotal, 500);  // never reconciled with the items
  EXPECT_EQ(i.NetTotal, 80);

  const TSavingsBonds& b = s.SavingsBonds;
  EXPECT_EQ(b.OrdinaryAccount, 1);
  EXPECT_EQ(b.PensionersBond, 6);
  EXPECT_EQ(b.FirstOptionBonds, 7);
  EXPECT_EQ(b.Reserved2, 9);
  EXPECT_EQ(b.FixedRateSavingsBond, 10);

  const TUnitTrusts& u = s.UnitTrusts;
  EXPECT_EQ(u.UKDividendUnits[0].TrustName, "Growth Trust");
  EXPECT_EQ(u.UKDividendUnits[0].Reserved1, 0.5);
  EXPECT_EQ(u.ForeignDividendUnits[0].NotionalTax, 7.5);
  EXPECT_EQ(u.InterestUnits[0].AmountAfterTax, 40);
  EXPECT_EQ(u.InterestUnits[0].TaxDeducted, 10);
  EXPECT_EQ(u.UKDividendsTotal, 120);
  EXPECT_EQ(u.Reserved1, 11);
  EXPECT_EQ(u.Reserved3, 13);
  EXPECT_EQ(u.InterestTaxTotal, 10);

  const TDividends& d = s.Dividends;
  EXPECT_EQ(d.NonQualifyingDistributions, 15);
  EXPECT_EQ(d.LoansWrittenOff, 17);
  ASSERT_EQ(d.CompanyDividends.Count(), 2);
  EXPECT_EQ(d.CompanyDividends[1].CompanyName, "Bolt plc");
  EXPECT_EQ(d.CompanyDividends[1].NotionalTax, 50);
  EXPECT_EQ(d.ScripDividends[0].CompanyName, "Scrip plc");
  EXPECT_EQ(d.ForeignIncomeDividends[0].Dividend, 80);
  EXPECT_EQ(d.CompanyDividendsTotal, 1350);
  EXPECT_EQ(d.Reserved3, 19);
  EXPECT_EQ(d.ForeignIncomeDividendsTaxTotal, 20);

  const TOtherSavings& o = s.OtherSavings;
  EXPECT_EQ(o[0].Source, "Loan note");
  EXPECT_EQ(o[0].GrossAmount, 100);
  EXPECT_EQ(o.AmountReceivedTotal, 80);
  EXPECT_EQ(o.TaxDeductedTotal, 20);
  EXPECT_EQ(o.GrossAmountTotal, 100);

  const TLifeInsurance& l = s.LifeInsurance;
  EXPECT_EQ(l.TaxPaidGains[0].PolicyName, "Policy A");
  EXPECT_EQ(l.TaxPaidGains[0].Reserved1, 21);
  EXPECT_EQ(l.TaxPaidGains[0].Years, 5);
  EXPECT_EQ(l.NoTaxGains[0].Gain, 2000);
  EXPECT_EQ(l.NoTaxGains[0].Years, 12);
  EXPECT_EQ(l.DeficiencyRelief, 500);
  EXPECT_EQ(l.Reserved2, 23);
  EXPECT_EQ(l.Reserved3, 24);
  // No void ISAs before version 7: the blank item stays, and is saved.
  ASSERT_EQ(l.VoidISAs.Count(), 1);
  EXPECT_EQ(l.VoidISAs[0].Tag, "[Life Insurance ISA]");
  // The saved tail begins with DeficiencyRelief, 500.00. Reserved3 is written as 24 without
  // decimals, while Reserved2 gets two. The 1 is the count of VoidISAs, and the six lines after it
  // are its blank item.
  EXPECT_TRUE(SavedRecord(s).ends_with(
      CrLf({"500.00", "22.00", "23.00", "24", "1", "[Life Insurance ISA]", "0", "0.00", "0.00",
            "", "0"})));
}

TEST_F(Savings, ASavedSectionReadsBackTheSame) {
  TSavings s;
  ASSERT_TRUE(LoadRecord(s, Fixture("savings-version-6.tax"), 6.0));
  // Version 6 brought no void ISA, so this is the blank item the list already had; filling it
  // through the reference changes s itself.
  TLifeInsuranceISA& isa = s.LifeInsurance.VoidISAs.Current();
  isa.Gain = 300;
  isa.TaxDeducted = 60;
  isa.PolicyName = "ISA policy";
  isa.Years = 4;
  const std::string saved = SavedRecord(s);

  TSavings reloaded;
  // No version is given, since the text was just saved in the newest layout.
  ASSERT_TRUE(LoadRecord(reloaded, saved));
  const TLifeInsuranceISA& back = reloaded.LifeInsurance.VoidISAs[0];
  EXPECT_EQ(back.Gain, 300);
  EXPECT_EQ(back.TaxDeducted, 60);
  EXPECT_EQ(back.PolicyName, "ISA policy");
  EXPECT_EQ(back.Years, 4);
  EXPECT_EQ(SavedRecord(reloaded), saved);
}

// Older layouts lack the lines at the end of these records.
TEST_F(Savings, OlderLayoutsReadFewerLines) {
  struct Case {
    const char* Record;
    // Each instance of the template is an ordinary function, so records of different types fit in
    // one table.
    bool (*ReadsFirstLines)(int lines, double version);
    double Version;
    int Lines;
  };
  // Version 6 adds one line to the bonds, from 10 to 11. Life insurance grows from 15 to 18 and
  // then to 25; those last seven are the count of VoidISAs and the six lines of its one blank
  // item.
  const Case cases[] = {
      {"bonds", ReadsFirstLines<TSavingsBonds>, 6, 11},
      {"bonds", ReadsFirstLines<TSavingsBonds>, 5.9, 10},
      {"life insurance", ReadsFirstLines<TLifeInsurance>, 7, 25},
      {"life insurance", ReadsFirstLines<TLifeInsurance>, 6.5, 18},
      {"life insurance", ReadsFirstLines<TLifeInsurance>, 5, 15},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(c.ReadsFirstLines(c.Lines, c.Version)) << c.Record << " " << c.Version;
}

TEST_F(Savings, CompanyPolicyAndSourceNamesAreShortTrustAndBankNamesWhole) {
  const std::string long300(300, 'n');
  const std::string short255(255, 'n');

  TDividend dividend;
  ASSERT_TRUE(LoadRecord(dividend, CrLf({"[Dividend]", "0", long300, "1.00", "2.00"})));
  EXPECT_EQ(dividend.CompanyName, short255);
  // The amount after the name shows that the 45 characters cut off are dropped, not taken as the
  // next line.
  EXPECT_EQ(dividend.NotionalTax, 2);
  TOtherSaving other;
  ASSERT_TRUE(LoadRecord(other, CrLf({"[Other Saving]", "0", long300, "1.00", "2.00", "3.00"})));
  EXPECT_EQ(other.Source, short255);
  TLifeInsuranceISA isa;
  ASSERT_TRUE(LoadRecord(isa, CrLf({"[Life Insurance ISA]", "0", "1.00", "2.00", long300, "3"})));
  EXPECT_EQ(isa.PolicyName, short255);
  EXPECT_EQ(isa.Years, 3);

  TUKDividendUnit unit;
  ASSERT_TRUE(LoadRecord(unit, CrLf({"[Unit]", "0", long300, "1.00", "2.00"})));
  EXPECT_EQ(unit.TrustName, long300);
  // The record keeps the tag it has read, [Unit], and writes that one back.
  EXPECT_EQ(SavedRecord(unit), CrLf({"[Unit]", "0", long300, "1.00", "2.00"}));
  TInterestGross gross;
  ASSERT_TRUE(LoadRecord(gross, CrLf({"[Gross]", "0", long300, long300, "1.00"})));
  EXPECT_EQ(gross.BankName, long300);
  EXPECT_EQ(gross.AccountNumber, long300);
}

TEST_F(Savings, RecordsTheyShareWithThePartnershipReturnTakeTheirTagFromTheMaker) {
  ExpectOwnTag<TTaggedGross>("[Own Gross]");
  ExpectOwnTag<TTaggedNet>("[Own Net]");
  ExpectOwnTag<TTaggedUKUnit>("[Own UK Unit]");
  ExpectOwnTag<TTaggedInterestUnit>("[Own Interest Unit]");
  ExpectOwnTag<TTaggedDividend>("[Own Dividend]");
  ExpectOwnTag<TInterestGross>("[Interest Paid Gross]");
  ExpectOwnTag<TDividend>("[Dividend]");
}
