// The partnership's supplementary pages SA801 to SA804, the layout check of
// all seven partnership forms, and a selection printing them together.
#include "PartnershipForms.h"

#include "shell/TDlgPrintSelection.h"
#include "results/facsimile/TfTaxReturnForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <fstream>
#include <sstream>

namespace {

void AddInterestNoUKTax(TPForeign& foreign, int items) {
  for (int i = 0; i < items; ++i) {
    TPForeignIncomeNoTax& item = i == 0 ? foreign.SavingsNoUKTax[0] : foreign.SavingsNoUKTax.Add();
    item.Country = "Country " + std::to_string(i + 1);
    item.AmountBeforeTax = 100.0 * (i + 1);
  }
}

void AddProperties(TPForeign& foreign, int properties) {
  for (int i = 0; i < properties; ++i) {
    TPForeignProperty& property = i == 0 ? foreign.Properties[0] : foreign.Properties.Add();
    property.Name = "Villa " + std::to_string(i + 1);
    property.ForPropCountry = i == 0 ? "France" : "Spain";
    property.ForPropTotalRents = 1000.0 * (i + 1);
  }
  foreign.Properties.CurrentIndex = 0;
}

void AddAssets(TPartnership& p, int assets) {
  for (int i = 0; i < assets; ++i) {
    TPCGTAsset& asset = i == 0 ? p.ChargeableAssets[0] : p.ChargeableAssets.Add();
    asset.Description = "Asset " + std::to_string(i + 1);
    asset.DisposalProceeds = 1000;
    asset.QuotedShares = i == 0 ? 1 : 0;
  }
}

}  // namespace

// A partnership with something on every page of the seven forms, most of
// them printing several copies.
class RichPartnership : public PartnershipForms {
protected:
  RichPartnership() {
    Build(3, 3);
    TPartnership& p = Doc.Partnership;
    p.Address = TStringList{"2 Bridge Street", "York"};
    p.TaxOfficeAddress = TStringList{"Tax Office", "York"};
    p.AgentsName = "Ledger and Co";
    p.AgentsAddress = TStringList{"3 Quay Road", "Hull"};
    p.Trades[0].AdditionalInformation = TStringList{"Figures from audited accounts"};
    p.Trades[0].Turnover = 80000;
    p.Trades[0].CostOfSalesTotal = 20000;
    p.Property.TotIncFurnHol = 4000;
    p.Property.OpIncome = 6000;
    AddInterestNoUKTax(p.Foreign, 7);
    AddProperties(p.Foreign, 2);
    AddAssets(p, 8);
    p.ChargeableAssetsInformation = TStringList{"Two of the assets were sold together"};
    NeedFullStatement();
  }
};

TEST_F(PartnershipForms, SA801HolidayLettingsOnlyWhenThePartnershipHasThem) {
  TPartnershipProperty& property = Doc.Partnership.Property;
  property.OpIncome = 5000;
  {
    TfSA801 form(Doc, Host, nullptr);
    const auto page1 = BoxTexts(form, 1);
    EXPECT_EQ(page1[4], TickText);
    EXPECT_EQ(page1[5], "");
    EXPECT_TRUE(Blank(page1, 6, 20));
    EXPECT_EQ(BoxTexts(form, 2)[1], Pounds("5,000.00"));
  }
  property.TotIncFurnHol = 3000;
  property.FurnHolExpRepairs = 200;
  TfSA801 form(Doc, Host, nullptr);
  const auto page1 = BoxTexts(form, 1);
  EXPECT_EQ(page1[4], "");
  EXPECT_EQ(page1[5], TickText);
  EXPECT_EQ(page1[6], Pounds("3,000.00"));
  EXPECT_EQ(page1[8], Pounds("200.00"));
}

TEST_F(PartnershipForms, SA802ListsOverflowIntoCopiesAndEachPropertyHasItsPage) {
  TPForeign& foreign = Doc.Partnership.Foreign;
  AddInterestNoUKTax(foreign, 7);
  foreign.SavingsNoUKTax[6].Unremittable = 1;
  AddProperties(foreign, 2);
  foreign.PropertyAdditionalInformation = TStringList{"Let through an agent"};
  TfSA802 form(Doc, Host, nullptr);
  ASSERT_NE(form.cbItemList, nullptr);
  EXPECT_EQ(form.cbItemList->count(), 2);

  const auto first = BoxTexts(form, 2);
  EXPECT_EQ(first[2], "Country 1");
  EXPECT_EQ(first[14], "Country 4");
  EXPECT_NE(first[18], "");
  EXPECT_EQ(first[44], "See page PF3");
  form.Copy[1] = 1;
  const auto second = BoxTexts(form, 2);
  EXPECT_EQ(second[2], "Country 5");
  EXPECT_EQ(second[10], "Country 7");
  EXPECT_EQ(second[11], TickText);
  EXPECT_TRUE(Blank(second, 14, 18));
  EXPECT_EQ(second[44], "See page PF3");
  form.Copy[1] = 0;

  const auto page4 = BoxTexts(form, 4);
  EXPECT_EQ(page4[3], "France");
  EXPECT_EQ(page4[7], "Spain");
  EXPECT_TRUE(Blank(page4, 0, 2));
  EXPECT_TRUE(Blank(page4, 11, 26));
  EXPECT_EQ(page4[31], "Let through an agent\r\n\r\n");

  form.cbItemListChange(1);
  EXPECT_EQ(Doc.Partnership.Foreign.Properties.CurrentIndex, 1);
  EXPECT_EQ(BoxTexts(form, 3)[2], Pounds("2,000.00"));
  form.PrintAllPages();
  EXPECT_EQ(Titles(),
            (std::vector<QString>{
                "SA802 - Smith.tax - Page 1 - Copy 1", "SA802 - Smith.tax - Page 2 - Copy 1",
                "SA802 - Smith.tax - Page 2 - Copy 2", "SA802 - Smith.tax - Page 3 - Copy 1",
                "SA802 - Smith.tax - Page 3 - Copy 2", "SA802 - Smith.tax - Page 4 - Copy 1"}));
  const auto& recorded = Host.PrintSession().Recorded();
  EXPECT_TRUE(recorded[3].Texts.contains(QString::fromUtf8("£1,000.00")));
  EXPECT_TRUE(recorded[4].Texts.contains(QString::fromUtf8("£2,000.00")));
  EXPECT_EQ(form.CurrentItem, 1);
  EXPECT_EQ(Doc.Partnership.Foreign.Properties.CurrentIndex, 1);
  EXPECT_EQ(form.Copy, (std::array<int, 4>{}));
}

TEST_F(PartnershipForms, SA802WithOnePropertyNamesItAndGivesItsTotals) {
  AddProperties(Doc.Partnership.Foreign, 1);
  TfSA802 form(Doc, Host, nullptr);
  EXPECT_EQ(BoxTexts(form, 2)[44], "Villa 1");
  const auto page4 = BoxTexts(form, 4);
  EXPECT_EQ(page4[0], Pounds("1,000.00"));
  EXPECT_TRUE(Blank(page4, 3, 30));
}

TEST_F(PartnershipForms, SA803SevenAssetsACopyWithAllTheProceedsOnTheFirst) {
  AddAssets(Doc.Partnership, 8);
  Doc.Partnership.ChargeableAssets[7].FurtherInformation = TStringList{"Sold at auction"};
  TfSA803 form(Doc, Host, nullptr);
  const auto first = BoxTexts(form, 1);
  EXPECT_EQ(first[2], "Asset 1");
  EXPECT_EQ(first[3], "");  // quoted shares
  EXPECT_EQ(first[7], TickText);
  EXPECT_EQ(first[30], Pounds("8,000.00"));
  form.AssetCopy = 1;
  const auto second = BoxTexts(form, 1);
  EXPECT_EQ(second[2], "Asset 8");
  EXPECT_EQ(second[5], "Sold at auction\r\n");
  EXPECT_TRUE(Blank(second, 6, 30));
  form.AssetCopy = 0;
  form.PrintPages(1, 2);
  EXPECT_EQ(Titles(), (std::vector<QString>{"SA803 - Smith.tax - Page 1 - Copy 1",
                                            "SA803 - Smith.tax - Page 1 - Copy 2",
                                            "SA803 - Smith.tax - Page 2"}));
  EXPECT_EQ(form.AssetCopy, 0);
}

TEST_F(PartnershipForms, SA804OnlyWithTheFullStatement) {
  Doc.Partnership.Savings.Interest.InterestPaidNetTotal = 800;  // taxed: the short statement
  {
    TfSA804 form(Doc, Host, nullptr);
    EXPECT_TRUE(Blank(BoxTexts(form, 1), 0, 21));
    EXPECT_TRUE(Blank(BoxTexts(form, 2), 0, 21));
  }
  NeedFullStatement();
  TfSA804 form(Doc, Host, nullptr);
  const auto page1 = BoxTexts(form, 1);
  EXPECT_EQ(page1[1], "12345 67890");
  EXPECT_EQ(page1[4], Pounds("400.00"));
  EXPECT_EQ(page1[8], Pounds("800.00"));
  EXPECT_EQ(BoxTexts(form, 2)[6], Pounds("0.00"));
}

TEST_F(PartnershipForms, TheSevenLayoutsHoldWhatTheirFormsWrite) {
  auto check = [this](const char* what) {
    for (int screen = 14200; screen <= 14800; screen += 100) {
      auto page = Host.CreatePage(screen, nullptr);
      auto* form = dynamic_cast<TfTaxReturnForm*>(page.get());
      ASSERT_NE(form, nullptr) << screen;
      EXPECT_EQ(LayoutFaults(*form), std::vector<std::string>{}) << what;
    }
  };
  check("a new document");
  Build(3, 4);
  TPartnership& p = Doc.Partnership;
  p.Address = TStringList{"2 Bridge Street", "York"};
  p.AgentsAddress = TStringList{"3 Quay Road", "Hull"};
  p.Trades[0].AdditionalInformation = TStringList{"Audited"};
  p.Trades[1].AdditionalInformation = TStringList{"Audited"};
  p.Property.TotIncFurnHol = 4000;
  AddInterestNoUKTax(p.Foreign, 7);
  AddProperties(p.Foreign, 2);
  p.Foreign.Properties[0].ForPropAddress = TStringList{"Rue Haute", "Lyon"};
  p.Foreign.AdditionalInformation = TStringList{"Exchange rates from the bank"};
  AddAssets(p, 8);
  p.ChargeableAssets[0].FurtherInformation = TStringList{"Sold with goodwill"};
  p.ChargeableAssetsInformation = TStringList{"Sold together"};
  check("a short statement");
  NeedFullStatement();
  check("a full statement");
}

TEST_F(RichPartnership, ASelectionOfTheSevenFormsPrintsEveryCopyInOrder) {
  TfSA800 form(Doc, Host, nullptr);
  TDlgPrintSelection& dialog = Host.PrintSelectionDialog();
  Host.Scripted.OnExec = [&](QDialog& shown) {
    if (&shown != &dialog) return int(QDialog::Accepted);
    dialog.rbPrintSelection->click();
    for (QCheckBox* box : dialog.CheckBoxes) box->setChecked(false);
    for (const char* name : {"vcbPartnershipReturn", "vcbPRTrades", "vcbPartnershipStatementFull",
                             "vcbPartnershipLandAndProperty", "vcbPartnershipForeign",
                             "vcbPartnershipChargeableAssets", "vcbPartnershipSavings"})
      dialog.findChild<QCheckBox*>(name)->setChecked(true);
    dialog.btnPrintClick();
    return dialog.result();
  };
  form.PrintPage();
  std::string titles;
  for (const QString& title : Titles()) titles += title.toStdString() + "\n";
  std::ifstream golden(SourcePath("tests/results/golden/PartnershipSelection.txt"),
                       std::ios::binary);
  std::stringstream expected;
  expected << golden.rdbuf();
  EXPECT_EQ(titles, expected.str());
}
