// The page base on a small page of its own: building from a table, loading
// and storing, the modified flag, links, dependent controls, mini-calculator
// buttons and the additional-information button.
#include "PageHostDouble.h"
#include "platform/qt/TDateField.h"
#include "platform/qt/TNumericField.h"
#include "shell/SectionLinks.h"
#include "shell/TKelButton.h"
#include "shell/TfDlgAddInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <string_view>

namespace {

const char* const Answers[] = {"No", "Yes", "Not applicable"};

// clang-format off
const TBinding<TNonResidence> FixtureBindings[] = {
  {"vcbClaiming",  TKind::Flag,    "Claiming",            "",                "",      &TNonResidence::ClaimingNonResidence},
  {"edCountry",    TKind::Text,    "Country",             "Where|Long hint", "",      &TNonResidence::CountryOfNationality, {.MaxLength = 20}},
  {"ovcnRelief",   TKind::Money,   "Relief",              "",                "",      &TNonResidence::ReliefUnderDTA},
  {"ovcnDays",     TKind::Integer, "Days",                "",                "",      &TNonResidence::DaysInUKInTaxYear},
  {"ovcpfArrival", TKind::Date,    "Arrival",             "",                "DATES", &TNonResidence::ArrivalDate},
  {"cbStay",       TKind::Choice,  "Intend to stay",      "",                "DATES", &TNonResidence::IntendToStay, {.Items = Answers}},
  {"vrbYes",       TKind::Option,  "Yes",                 "",                "DATES", &TNonResidence::ResidentLastYear},
  {"vrbNo",        TKind::Option,  "No",                  "",                "DATES", &TNonResidence::DualResident},
  {"moInfo",       TKind::Memo,    "Information",         "",                "",      &TNonResidence::AdditionalInformation},
  {"vrAddInfo",    TKind::AddInfo, "",                    "",                "",      &TNonResidence::AdditionalInformation},
};
// clang-format on

class TfFixturePage : public TfEntryForm {
public:
  TfFixturePage(TTaxDocument& doc, TPageHost& host) : TfEntryForm(doc, host, nullptr) {
    Bind(FixtureBindings,
         [](TTaxDocument& d) -> TNonResidence& { return d.PersonalDetails.NonResidence; });
    AddDependency("vcbClaiming", {"edCountry", "ovcnRelief"}, true);
    MiniCalc = AddMiniCalcButton("vrMCRelief", "Work it out", "ovcnRelief");
    connect(MiniCalc, &TKelButton::clicked, this, [this] {
      QDialog calculator;
      calculator.setObjectName("MiniCalc");
      if (RunMiniCalc(calculator)) Control("ovcnRelief")->SetNumber(123.45);
    });
    resize(800, 700);
  }
  TKelButton* MiniCalc = nullptr;
};

class PageBase : public PageTest {
protected:
  PageBase() {
    Page = std::make_unique<TfFixturePage>(Doc, Host);
    Page->show();
  }
  ~PageBase() override { Page.reset(); }

  template <class W> W* Find(const char* name) const { return Page->findChild<W*>(name); }
  TNonResidence& Record() { return Doc.PersonalDetails.NonResidence; }

  std::unique_ptr<TfFixturePage> Page;
};

}  // namespace

TEST(SectionLinks, ALinkFindsItsScreenByPosition) {
  const struct {
    const char* Link;
    int Position;
  } cases[] = {
      {"IDD_EMPLOYER", 11},
      {"html/idd_employer.html", 11},
      {"file:///C:/Fiscora/HTML/Idd_Employer.HTML", 11},
      {"idd_employer.html#top", 11},
      {"IDD_PERSONAL_TAX_DOCUMENT", 0},
      {"IDD_SA804", 141},
      {"IDD_PARTRET_MESSAGES", 130},
      {"idd_no_such_screen.html", -1},
      {"IDD_EMPLOYERS", -1},
      {"employer.html", -1},
      {"", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(LinkPosition(c.Link), c.Position) << c.Link;
  EXPECT_EQ(SectionLinkNames().size(), 142u);
}

TEST_F(PageBase, ALinkPostsItsPositionAndAnUnknownOneNothing) {
  EXPECT_TRUE(Page->NavigateToSection("HTML/idd_employer.html"));
  EXPECT_FALSE(Page->NavigateToSection("HTML/idd_unknown.html"));
  EXPECT_EQ(Host.Posted, std::vector<int>{11});
}

TEST_F(PageBase, TheTableBuildsNamedControlsWithCaptionsAndHints) {
  ASSERT_NE(Find<QLineEdit>("edCountry"), nullptr);
  EXPECT_EQ(Find<QLabel>("edCountryLabel")->text(), "Country");
  EXPECT_EQ(Find<QLineEdit>("edCountry")->toolTip(), "Where|Long hint");
  EXPECT_EQ(Find<QLineEdit>("edCountry")->statusTip(), "Long hint");
  EXPECT_NE(Find<TNumericField>("ovcnRelief"), nullptr);
  EXPECT_EQ(Find<TNumericField>("ovcnDays")->Rule().Max, 2147483647);
  EXPECT_NE(Find<TDateField>("ovcpfArrival"), nullptr);
  EXPECT_EQ(Find<QComboBox>("cbStay")->count(), 3);
  EXPECT_EQ(Find<QRadioButton>("vrbYes")->text(), "Yes");
  EXPECT_EQ(Find<TKelButton>("vrAddInfo")->Tag, 3);
  EXPECT_EQ(Find<TKelButton>("vrMCRelief")->size(), QSize(33, 34));
  EXPECT_EQ(Page->Bindings().size(), std::size(FixtureBindings));
}

TEST_F(PageBase, EveryKindRoundTripsBetweenModelAndPage) {
  TNonResidence& r = Record();
  r.ClaimingNonResidence = 1;
  r.CountryOfNationality = "Espa\xF1"
                           "a";  // Windows-1252
  r.ReliefUnderDTA = 1234.5;
  r.DaysInUKInTaxYear = 2147483647;
  r.ArrivalDate = "06/04/2000";
  r.IntendToStay = 2;
  r.ResidentLastYear = 0;
  r.DualResident = 1;
  r.AdditionalInformation = {"first", "", "third"};
  const TNonResidence loaded = r;

  Page->LoadPage();
  EXPECT_EQ(Find<QLineEdit>("edCountry")->text(), QString::fromUtf8("España"));
  EXPECT_EQ(Find<TNumericField>("ovcnRelief")->text(), "1234.50");
  r.Clear();
  Page->SavePage();
  EXPECT_EQ(r.ClaimingNonResidence, loaded.ClaimingNonResidence);
  EXPECT_EQ(r.CountryOfNationality, loaded.CountryOfNationality);
  EXPECT_EQ(r.ReliefUnderDTA, loaded.ReliefUnderDTA);
  EXPECT_EQ(r.DaysInUKInTaxYear, loaded.DaysInUKInTaxYear);
  EXPECT_EQ(r.ArrivalDate, loaded.ArrivalDate);
  EXPECT_EQ(r.IntendToStay, loaded.IntendToStay);
  EXPECT_EQ(r.ResidentLastYear, 0);
  EXPECT_EQ(r.DualResident, 1);
  EXPECT_EQ(r.AdditionalInformation, loaded.AdditionalInformation);
}

TEST_F(PageBase, LoadingNeverMakesACleanDocumentModified) {
  Record().AdditionalInformation = {"text that fills the memo"};
  Doc.Modified = false;
  Page->LoadPage();
  EXPECT_FALSE(Doc.Modified);

  Doc.Modified = true;
  Page->LoadPage();
  EXPECT_TRUE(Doc.Modified);
}

// Only a change marks the document: a click into a box or on the page
// itself, the focus moving and a reload change nothing.
TEST_F(PageBase, EveryEditMarksTheDocumentAndNothingElseDoes) {
  Record().ClaimingNonResidence = 1;
  const struct {
    const char* Step;
    std::function<void()> Take;
    bool Marks;
  } steps[] = {
      {"typing", [&] { QTest::keyClicks(Find<QLineEdit>("edCountry"), "F"); }, true},
      {"typing in a memo", [&] { QTest::keyClicks(Find<QPlainTextEdit>("moInfo"), "x"); }, true},
      {"a tick", [&] { QTest::mouseClick(Find<QCheckBox>("vcbClaiming"), Qt::LeftButton); }, true},
      {"a radio button", [&] { QTest::mouseClick(Find<QRadioButton>("vrbYes"), Qt::LeftButton); }, true},
      {"a choice", [&] { Find<QComboBox>("cbStay")->activated(1); }, true},
      {"a click into a box", [&] { QTest::mouseClick(Find<QLineEdit>("edCountry"), Qt::LeftButton); }, false},
      {"a click on the page", [&] { QTest::mouseClick(Page.get(), Qt::LeftButton, {}, QPoint(790, 690)); }, false},
      {"the focus moving",
       [&] {
         Find<QLineEdit>("edCountry")->setFocus();
         Find<QPlainTextEdit>("moInfo")->setFocus();
       },
       false},
      {"a reload", [&] { Page->LoadPage(); }, false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.Step);
    Page->LoadPage();
    Doc.Modified = false;
    step.Take();
    EXPECT_EQ(Doc.Modified, step.Marks);
  }
}

TEST_F(PageBase, AMoneyFieldTakesItsRangeAndNothingNegativeReachesTheModel) {
  auto* relief = Find<TNumericField>("ovcnRelief");
  Record().ClaimingNonResidence = 1;
  Page->LoadPage();
  const struct {
    const char* Typed;
    double Stored;
  } cases[] = {{"0", 0}, {"9999999999.99", 9999999999.99}, {"-1", 75}, {"99999999999", 75}};
  for (const auto& c : cases) {
    Record().ReliefUnderDTA = 75;  // a refused text leaves it
    Page->LoadPage();
    relief->clear();
    QTest::keyClicks(relief, c.Typed);
    Page->SavePage();
    EXPECT_EQ(Record().ReliefUnderDTA, c.Stored) << c.Typed;
  }
}

// Amounts typed as people write them are stored; the refused shapes leave
// the document's value.
TEST_F(PageBase, TypedAmountsReachTheModelAsPeopleMeanThem) {
  Record().ClaimingNonResidence = 1;
  const struct {
    const char* Control;
    const char* Typed;
    double Stored;
  } cases[] = {
      {"ovcnRelief", "1,000", 1000},        {"ovcnRelief", "25,000.50", 25000.5},
      {"ovcnRelief", "£1,234.56", 1234.56}, {"ovcnRelief", "  75.5  ", 75.5},
      {"ovcnRelief", "1,00", 75},           {"ovcnRelief", "12,34.5", 75},
      {"ovcnDays", "1,000", 1000},          {"ovcnDays", "1,000.5", 75},
  };
  for (const auto& c : cases) {
    Record().ReliefUnderDTA = 75;
    Record().DaysInUKInTaxYear = 75;
    Page->LoadPage();
    auto* field = Find<TNumericField>(c.Control);
    field->clear();
    QTest::keyClicks(field, QString::fromUtf8(c.Typed));
    Page->SavePage();
    const double stored = std::string_view(c.Control) == "ovcnDays" ? Record().DaysInUKInTaxYear
                                                                    : Record().ReliefUnderDTA;
    EXPECT_EQ(stored, c.Stored) << c.Control << " " << c.Typed;
  }
}

// Only a value the document would keep differently marks it: not a refused
// text, nor one that comes back to the document's value.
TEST_F(PageBase, ARefusedTextOrOneBackAtTheStoredValueLeavesTheDocumentUnmodified) {
  Record().ClaimingNonResidence = 1;
  Record().ReliefUnderDTA = 75;
  Record().ArrivalDate = "06/04/2000";
  auto* relief = Find<TNumericField>("ovcnRelief");
  const struct {
    const char* Control;
    const char* Typed;
    bool Modified;
  } cases[] = {
      {"ovcnRelief", "-50", false},
      {"ovcnRelief", "12345678901234567890", false},
      {"ovcnRelief", "75.0", false},
      {"ovcnRelief", "1,00", false},
      {"ovcnRelief", "80", true},
      {"ovcnRelief", "1,000", true},
      {"ovcpfArrival", "31022000", false},
      {"ovcpfArrival", "07042000", true},
  };
  for (const auto& c : cases) {
    Page->LoadPage();
    Doc.Modified = false;
    auto* field = Find<TEntryField>(c.Control);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    field->setCursorPosition(0);
    QTest::keyClicks(field, c.Typed);
    EXPECT_EQ(Doc.Modified, c.Modified) << c.Control << " " << c.Typed;
  }

  const std::function<void()> backs[] = {
      [&] { QTest::keyClick(relief, Qt::Key_Escape); },
      [&] {
        while (relief->isUndoAvailable()) relief->undo();
      },
  };
  for (std::size_t i = 0; i < std::size(backs); ++i) {
    Page->LoadPage();
    Doc.Modified = false;
    relief->selectAll();
    QTest::keyClicks(relief, "80");
    ASSERT_TRUE(Doc.Modified);
    backs[i]();
    EXPECT_EQ(relief->text(), "75.00");
    EXPECT_FALSE(Doc.Modified) << "way back " << i;
  }

  // Something else changed meanwhile keeps the mark.
  Page->LoadPage();
  Doc.Modified = false;
  relief->selectAll();
  QTest::keyClicks(relief, "80");
  QTest::mouseClick(Find<QRadioButton>("vrbYes"), Qt::LeftButton);
  QTest::keyClick(relief, Qt::Key_Escape);
  EXPECT_TRUE(Doc.Modified);
}

TEST_F(PageBase, DependentControlsFollowTheirCheckBoxAndAreClearedWhenItIsUnticked) {
  Record().ClaimingNonResidence = 0;
  Record().CountryOfNationality = "France";
  Page->LoadPage();
  auto* country = Find<QLineEdit>("edCountry");
  EXPECT_FALSE(country->isEnabled());
  EXPECT_EQ(country->focusPolicy(), Qt::NoFocus);
  EXPECT_FALSE(Find<QLabel>("edCountryLabel")->isEnabled());
  EXPECT_EQ(country->text(), "");  // cleared, so the next store keeps nothing

  QTest::mouseClick(Find<QCheckBox>("vcbClaiming"), Qt::LeftButton);
  EXPECT_TRUE(country->isEnabled());
  EXPECT_EQ(country->focusPolicy(), Qt::StrongFocus);
  EXPECT_TRUE(Find<QLabel>("edCountryLabel")->isEnabled());
  QTest::keyClicks(country, "Spain");
  QTest::keyClicks(Find<TNumericField>("ovcnRelief"), "12");

  QTest::mouseClick(Find<QCheckBox>("vcbClaiming"), Qt::LeftButton);
  Page->SavePage();
  EXPECT_EQ(Record().CountryOfNationality, "");
  EXPECT_EQ(Record().ReliefUnderDTA, 0);
}

TEST_F(PageBase, AMiniCalculatorsResultReachesTheFieldOnlyOnOK) {
  Record().ClaimingNonResidence = 1;
  Page->LoadPage();
  Page->MiniCalc->click();
  EXPECT_EQ(Find<TNumericField>("ovcnRelief")->Value(), 0);
  EXPECT_EQ(Host.Scripted.Dialogs, std::vector<QString>{"MiniCalc"});

  Host.Scripted.OnExec = [](QDialog&) { return int(QDialog::Accepted); };
  Page->MiniCalc->click();
  EXPECT_EQ(Find<TNumericField>("ovcnRelief")->Value(), 123.45);
}

TEST_F(PageBase, TheAdditionalInformationDialogChangesTheListOnlyOnOK) {
  Record().AdditionalInformation = {"kept"};
  Page->LoadPage();
  Doc.Modified = false;
  int result = QDialog::Rejected;
  QString shown;
  Host.Scripted.OnExec = [&](QDialog& dialog) {
    auto* memo = dialog.findChild<QPlainTextEdit*>("moAddInfo");
    shown = memo->toPlainText();
    memo->selectAll();
    QTest::keyClicks(memo, "typed");
    return result;
  };
  Find<TKelButton>("vrAddInfo")->click();
  EXPECT_EQ(shown, "kept");
  EXPECT_EQ(Record().AdditionalInformation, TStringList{"kept"});
  EXPECT_TRUE(Doc.Modified);  // typing in the dialog counts, whatever ends it

  result = QDialog::Accepted;
  Find<TKelButton>("vrAddInfo")->click();
  EXPECT_EQ(Record().AdditionalInformation, TStringList{"typed"});
}

// The page look is filled in once for the program's colours: every page
// wears it, and a page made after the colours change wears the new ones.
TEST_F(PageBase, EveryPageWearsThePageLookInTheProgramsColours) {
  const auto entryColour = [](const TfEntryForm& page) {
    return page.styleSheet().contains(QColor::fromRgb(QRgb(EntryColour)).name());
  };
  TfFixturePage second(Doc, Host);
  EXPECT_FALSE(Page->styleSheet().isEmpty());
  EXPECT_EQ(second.styleSheet(), Page->styleSheet());
  EXPECT_TRUE(entryColour(second));

  const TColor kept = EntryColour;
  EntryColour = 0x123456;
  TfFixturePage recoloured(Doc, Host);
  EXPECT_TRUE(entryColour(recoloured));
  EXPECT_FALSE(entryColour(second));
  EntryColour = kept;
}

// As the document window drives it: a clean window stays clean when the page
// opens, and the Save command comes on with the first keystroke.
class PageInWindow : public ShellTest {};

TEST_F(PageInWindow, TheFirstKeystrokeEnablesSave) {
  TMainForm& main = NewMainForm();
  main.PageFactory.SetMaker(600, [](TTaxDocument& doc, TPageHost& host, QWidget*) {
    return std::make_unique<TfFixturePage>(doc, host);
  });
  main.FileNew();
  TMDIChild& child = *main.ActiveDocumentWindow();
  child.Doc->PersonalDetails.NonResidence.AdditionalInformation = {"loaded"};
  child.SelectPosition(5);
  ASSERT_EQ(child.ScreenId, 600);
  EXPECT_FALSE(main.actFileSave->isEnabled());
  EXPECT_FALSE(child.Modified);

  QTest::keyClicks(child.CurrentPage->findChild<QPlainTextEdit*>("moInfo"), "a");
  EXPECT_TRUE(main.actFileSave->isEnabled());
}
