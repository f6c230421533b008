// The program's engine keeps its figures from one reading page to the next;
// a value typed on a page still shows at once on the summary, the messages
// and a facsimile.
#include "PageSteps.h"
#include "ShellTest.h"
#include "SourcePaths.h"

#include "engine/TFiscora.h"
#include "platform/core/TIniFile.h"
#include "results/facsimile/TfTaxReturnForm.h"
#include "results/layouts/FormLayouts.h"
#include "results/summary/TfHtmlReport.h"
#include "shell/EngineLink.h"
#include "shell/Screens.h"
#include "shell/TMDIChild.h"
#include "shell/TMainForm.h"
#include "platform/qt/THtmlView.h"

#include <string>
#include <vector>

namespace {

constexpr int IncomeAndTaxPaidScreen = 1300;
constexpr int SummaryScreen = 9100;
constexpr int CoreReturnScreen = 10100;
constexpr int CalculationPage = 7;  // of the core return: the tax worked out

// What the three reading screens show of the document.
struct TShown {
  QString Summary;
  TStringList Messages;
  std::vector<std::string> CalculationBoxes;
  bool operator==(const TShown&) const = default;
};

class FiguresInTheProgram : public ShellTest {
protected:
  FiguresInTheProgram() { CreateCalcEngine(TIniFile{SourcePath("data/FR2001.INI")}); }
  ~FiguresInTheProgram() override {
    CloseMainForm();
    DestroyCalcEngine();
  }

  TMDIChild& OpenNew() {
    TMainForm& main = NewMainForm();
    RegisterPageMakers(main.PageFactory);
    main.FileNew();
    return *main.ActiveDocumentWindow();
  }

  static TShown Read(TMDIChild& window) {
    TShown shown;
    window.SelectScreen(SummaryScreen);
    EXPECT_EQ(window.ScreenId, SummaryScreen);
    if (auto* summary = dynamic_cast<TfHtmlReport*>(window.CurrentPage.get()))
      shown.Summary = summary->FrameViewer1->toPlainText();
    window.SelectScreen(MessagesScreenId);
    shown.Messages = window.ReviewMessages;
    window.SelectScreen(CoreReturnScreen);
    if (auto* form = dynamic_cast<TfTaxReturnForm*>(window.CurrentPage.get())) {
      form->ShowFormPage(CalculationPage, form->PrintTaxFormWindow());
      for (const auto& record : form->LayoutPage->Records) shown.CalculationBoxes.push_back(record->Text);
    }
    return shown;
  }
};

}  // namespace

// Taxed interest alone leaves no tax to pay and a warning that the tax taken
// may be repaid; pay typed on its page brings tax due and ends the warning.
TEST_F(FiguresInTheProgram, PayTypedOnItsPageShowsOnTheSummaryTheMessagesAndTheReturn) {
  TMDIChild& window = OpenNew();
  TTaxDocument& doc = *window.Doc;
  doc.PersonalDetails.DateOfBirth = "14/03/1968";
  doc.OtherInformation.OtherMatters.CalculateOwnTax = 1;
  doc.Income.Savings.Interest.NetTotal = 1600;
  const TShown before = Read(window);
  ASSERT_FALSE(before.CalculationBoxes.empty());

  window.SelectScreen(IncomeAndTaxPaidScreen);
  Type(*window.CurrentPage, "ovcnTaxableIncome", "30000");
  const TShown after = Read(window);
  EXPECT_NE(after.Summary, before.Summary);
  EXPECT_NE(after.Messages, before.Messages);
  EXPECT_NE(after.CalculationBoxes, before.CalculationBoxes);

  // Figures worked out from nothing show the same.
  CalcEngine->Reset();
  EXPECT_EQ(Read(window), after);

  // Back to what it was, through the page again.
  window.SelectScreen(IncomeAndTaxPaidScreen);
  Type(*window.CurrentPage, "ovcnTaxableIncome", "0");
  EXPECT_EQ(Read(window), before);
}
