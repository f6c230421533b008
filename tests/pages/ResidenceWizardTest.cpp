// The residence wizards: the link rule, a wizard run from its page, and the
// shipped question pages.
#include "pages/nonresidence/ResidenceWizard.h"
#include "PageSteps.h"
#include "pages/nonresidence/NonResidencePages.h"
#include "platform/qt/THtmlView.h"
#include "shell/TKelButton.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <map>
#include <set>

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

// Each wizard's pages are those titled with its title. From its start page
// every one of them is reached, every link stays in the folder, every page
// after the first can go back, and the pages without a way on are the
// answers' pages.
TEST(ShippedWizardPages, EveryPageIsReachedAndEveryPathEndsOnAnAnswer) {
  const QDir folder(QString::fromStdString(SourcePath("data/HTML/")));
  const QRegularExpression hrefs("href=\"([^\"]+)\"");
  const QRegularExpression title("<title>([^<]*)</title>");
  std::map<QString, QString> text; // of each file, by name
  for (const QString& name : folder.entryList({"*.html"}, QDir::Files)) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    text[name] = QString::fromUtf8(file.readAll());
  }
  for (const TResidenceWizard& wizard : ResidenceWizards()) {
    SCOPED_TRACE(wizard.ClassName);
    const QString start = wizard.StartPage;
    ASSERT_TRUE(text.count(start));
    std::set<QString> answers;
    for (auto names : {wizard.Yes, wizard.No})
      for (const char* name : names) answers.insert(QString(name) + ".html");

    std::set<QString> reached{start}, linkedAnswers;
    std::vector<QString> toVisit{start};
    while (!toVisit.empty()) {
      const QString name = toVisit.back();
      toVisit.pop_back();
      bool goesBack = false, goesOn = false;
      for (const auto& match : hrefs.globalMatch(text[name])) {
        const QString href = match.captured(1);
        if (href == "goback") {
          goesBack = true;
          continue;
        }
        goesOn = true;
        EXPECT_FALSE(href.contains('/') || href.contains('\\')) << href.toStdString();
        EXPECT_TRUE(text.count(href)) << name.toStdString() << " -> " << href.toStdString();
        if (answers.count(href)) linkedAnswers.insert(href);
        if (text.count(href) && reached.insert(href).second) toVisit.push_back(href);
      }
      EXPECT_EQ(goesBack, name != start) << name.toStdString();
      EXPECT_EQ(goesOn, !answers.count(name)) << name.toStdString();
    }
    EXPECT_EQ(linkedAnswers, answers);
    for (const auto& [name, html] : text) {
      const QString pageTitle = title.match(html).captured(1);
      if (pageTitle == wizard.Title) {
        EXPECT_TRUE(reached.count(name)) << name.toStdString() << " is never reached";
      }
    }
  }
}
