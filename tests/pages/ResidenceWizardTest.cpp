// The residence wizards: the link rule, a wizard run from its page, and the
// shipped question pages.
#include "pages/nonresidence/ResidenceWizard.h"
#include "PageSteps.h"
#include "pages/nonresidence/NonResidencePages.h"
#include "platform/qt/THtmlView.h"
#include "shell/TKelButton.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QUrl>


namespace {

class WizardRuns : public PageTest {
protected:
  // Plays the user's part: each link in turn, then OK or Cancel.
  void Answer(std::vector<QString> links, bool ok) {
    Host.Scripted.OnExec = [this, links, ok](QDialog& dialog) {
      auto& wizard = dynamic_cast<TfResidenceWizard&>(dialog);
      for (const QString& link : links) emit wizard.View->LinkClicked(link);
      Shown = QFileInfo(wizard.View->source().toLocalFile()).fileName();
      (ok ? wizard.vbOK : wizard.vbCancel)->click();
      Result = wizard.Result;
      return wizard.result();
    };
  }
  TNonResidence& NonRes() { return Doc.PersonalDetails.NonResidence; }

  QString Shown; // the page the wizard showed last
  int Result = -1;
};

QString FileName(const QUrl& url) {
  return QFileInfo(url.toLocalFile()).fileName();
}

} // namespace

TEST(WizardLinks, EachPartOfTheRuleReadsTheLinkAsWritten) {
  const TResidenceWizard& nonRes = FindResidenceWizard("TfMCNonResidence");
  const TResidenceWizard& splitYear = FindResidenceWizard("TfMCSplitYear");
  const struct {
    const char* Href;
    const TResidenceWizard& Wizard;
    TWizardLink Link;
  } cases[] = {
      {"nrnonresident.html", nonRes, {TWizardLink::Answer, 1}},
      {"nrresident", nonRes, {TWizardLink::Answer, 0}},
      {"C:\\Program Files\\Fiscora\\HTML\\nrresident.html", nonRes, {TWizardLink::Answer, 0}},
      {"file:nrnonresident.HTML", nonRes, {TWizardLink::Answer, 1}},
      {"./nrnonresident.html", nonRes, {TWizardLink::Answer, 1}},
      {"NRResident.html", nonRes, {}}, // compared letter case and all: followed
      {"nrvisits.html", nonRes, {}},
      {"syincomeonly.html", nonRes, {}}, // another wizard's answer
      {"syincomeonly.html", splitYear, {TWizardLink::Answer, 1}},
      {"synotentitled.html", splitYear, {TWizardLink::Answer, 0}},
      {"goback", nonRes, {TWizardLink::GoBack}},
      {"goback.html", splitYear, {TWizardLink::GoBack}},
      {"GoBack", nonRes, {}},
      {"HTML/nrresident.html", nonRes, {}}, // only "\" and ":" cut the name
  };
  for (const auto& c : cases) EXPECT_EQ(ReadWizardLink(c.Href, c.Wizard), c.Link) << c.Href;
}

TEST_F(WizardRuns, TheLastAnswerCountsAndOKStoresThePage) {
  NonRes().ClaimingNonResidence = 1;
  NonRes().DaysInUKInTaxYear = 40;
  auto page = OpenPage<TfNonRes_1>(Doc, Host);
  Answer({"nrnonresident.html", "goback", "nrresident.html"}, true);
  page->findChild<TKelButton*>("vrMCNonRes")->click();
  EXPECT_EQ(Host.Scripted.Dialogs.back(), "TfMCNonResidence");
  EXPECT_EQ(Shown, "nrresident.html"); // the answer's page was shown
  EXPECT_EQ(Result, 0);
  EXPECT_FALSE(page->findChild<QAbstractButton*>("vcbClaimingNonResidence")->isChecked());
  EXPECT_EQ(NonRes().ClaimingNonResidence, 0);
  EXPECT_EQ(NonRes().DaysInUKInTaxYear, 0); // the page was stored with its group cleared
  EXPECT_TRUE(Doc.Modified);
}

TEST_F(WizardRuns, GoingBackAndFollowingMoveThroughThePages) {
  auto page = OpenPage<TfNonRes_1>(Doc, Host);
  Host.Scripted.OnExec = [](QDialog& dialog) {
    auto& wizard = dynamic_cast<TfResidenceWizard&>(dialog);
    THtmlView& view = *wizard.View;
    EXPECT_EQ(FileName(view.source()), "nonresidencestart.html");
    emit view.LinkClicked("goback"); // nothing to go back to
    EXPECT_EQ(FileName(view.source()), "nonresidencestart.html");
    emit view.LinkClicked("nrvisits.html");
    EXPECT_EQ(FileName(view.source()), "nrvisits.html");
    emit view.LinkClicked("NRCOMING.HTML"); // no such page: nothing happens
    EXPECT_EQ(FileName(view.source()), "nrvisits.html");
    // A Windows path comes from the view percent-encoded.
    emit view.LinkClicked(QUrl("C:\\Fiscora\\HTML\\nrnonresident.html").toString());
    EXPECT_EQ(wizard.Result, 1);
    emit view.LinkClicked("goback");
    EXPECT_EQ(FileName(view.source()), "nonresidencestart.html");
    wizard.vbOK->click();
    return wizard.result();
  };
  page->findChild<TKelButton*>("vrMCNonRes")->click();
  EXPECT_EQ(NonRes().ClaimingNonResidence, 1);
}

TEST_F(WizardRuns, OKWithoutAnAnswerClearsTheClaimAndCancelLeavesIt) {
  NonRes().ClaimingNonDomicile = 1;
  auto page = OpenPage<TfNonRes_3>(Doc, Host);
  Answer({}, true);
  page->findChild<TKelButton*>("vrMCNonDom")->click();
  EXPECT_EQ(NonRes().ClaimingNonDomicile, 0);

  NonRes().SplitYearTreatment = 0;
  auto first = OpenPage<TfNonRes_1>(Doc, Host);
  Doc.Modified = false;
  Answer({"symoved.html", "sydeparture.html", "syukincome.html"}, false);
  first->findChild<TKelButton*>("vrMCSplitYear")->click();
  EXPECT_EQ(Result, 0); // Cancel forgets the answer
  EXPECT_EQ(NonRes().SplitYearTreatment, 0);
  EXPECT_TRUE(Doc.Modified);

  Answer({"symoved.html", "sydeparture.html", "syukincome.html"}, true);
  first->findChild<TKelButton*>("vrMCSplitYear")->click();
  EXPECT_EQ(NonRes().SplitYearTreatment, 1);
  EXPECT_TRUE(first->findChild<QWidget*>("ovcpfArrivalDate")->isEnabled());
}
