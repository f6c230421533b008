// The residence wizards: the link rule, a wizard run from its page and
// answered through the view's own link activation, and the shipped question
// pages.
#include "pages/nonresidence/ResidenceWizard.h"
#include "PageSteps.h"
#include "pages/nonresidence/NonResidencePages.h"
#include "platform/qt/THtmlView.h"
#include "shell/TKelButton.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QTest>
#include <QTextBlock>
#include <QUrl>

#include <sstream>

namespace {

QString FileName(const QUrl& url) {
  return QFileInfo(url.toLocalFile()).fileName();
}

QString Shown(const THtmlView& view) {
  return FileName(view.source());
}

// The page's links in reading order, as written in the page.
QStringList Links(const THtmlView& view) {
  QStringList links;
  for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QString href = it.fragment().charFormat().anchorHref();
      if (!href.isEmpty() && (links.isEmpty() || links.back() != href)) links.push_back(href);
    }
  return links;
}

// The middle of the link's text, in the view's viewport.
QPoint LinkPoint(THtmlView& view, const QString& href) {
  for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment text = it.fragment();
      if (text.charFormat().anchorHref() != href) continue;
      QTextCursor from(view.document()), to(view.document());
      from.setPosition(text.position());
      to.setPosition(text.position() + text.length());
      return (view.cursorRect(from).center() + view.cursorRect(to).center()) / 2;
    }
  ADD_FAILURE() << "no link " << href.toStdString() << " on " << Shown(view).toStdString();
  return {};
}

enum class TActivation { Mouse, Keyboard };

// Follows the shown page's link to the file or word as the user does: a
// click on it, or Tab until it is the focused link and then Enter.
void Activate(THtmlView& view, const QString& href, TActivation how) {
  if (how == TActivation::Mouse) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, LinkPoint(view, href));
    return;
  }
  view.setFocus();
  const QStringList links = Links(view);
  const qsizetype index = links.indexOf(href);
  if (index < 0) {
    ADD_FAILURE() << "no link " << href.toStdString() << " on " << Shown(view).toStdString();
    return;
  }
  for (qsizetype i = 0; i <= index; ++i) QTest::keyClick(&view, Qt::Key_Tab);
  QTest::keyClick(&view, Qt::Key_Return);
}

class WizardRuns : public PageTest {
protected:
  WizardRuns() { RegisterPageMakers(Factory); }

  std::unique_ptr<TfEntryForm> Open(int screen) {
    auto page = Factory.Create(screen, Doc, Host, nullptr);
    page->show();
    page->LoadPage();
    return page;
  }

  // Plays the user's part: each link of the pages in turn, then OK or Cancel.
  void Answer(std::vector<QString> links, bool ok, TActivation how = TActivation::Mouse) {
    Host.Scripted.OnExec = [this, links, ok, how](QDialog& dialog) {
      auto& wizard = dynamic_cast<TfResidenceWizard&>(dialog);
      wizard.show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&wizard));
      for (const QString& link : links) Activate(*wizard.View, link, how);
      ShownLast = Shown(*wizard.View);
      (ok ? wizard.vbOK : wizard.vbCancel)->click();
      Result = wizard.Result;
      return wizard.result();
    };
  }
  TNonResidence& NonRes() { return Doc.PersonalDetails.NonResidence; }

  TPageFactory Factory;
  QString ShownLast;  // the page the wizard showed last
  int Result = -1;
};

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
  Answer({"nrvisits.html", "nrcoming.html", "nrusual.html", "nrnonresident.html", "goback",
          "nrresident.html"},
         true);
  page->findChild<TKelButton*>("vrMCNonRes")->click();
  EXPECT_EQ(Host.Scripted.Dialogs.back(), "TfMCNonResidence");
  EXPECT_EQ(ShownLast, "nrresident.html"); // the answer's page was shown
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

// As the program runs them: the view hands over each link resolved against
// the page shown, by a click and by Tab and Enter alike.
TEST_F(WizardRuns, EachWizardAnsweredThroughItsViewTicksItsBox) {
  const struct {
    int Screen;
    const char* Button;
    const char* Box;
    int TNonResidence::*Claim;
    std::vector<QString> Questions;  // the links to the answer's page
    QString Answer;                  // an answer giving 1
  } wizards[] = {
      {600, "vrMCNonRes", "vcbClaimingNonResidence", &TNonResidence::ClaimingNonResidence,
       {"nrvisits.html", "nrcoming.html", "nrusual.html"}, "nrnonresident.html"},
      {600, "vrMCSplitYear", "vcbSplitYearTreatment", &TNonResidence::SplitYearTreatment,
       {"symoved.html", "syarrival.html"}, "syincomeonly.html"},
      {700, "vrMCNotOrd", "vcbClaimingNotOrd", &TNonResidence::ClaimingNotOrdinarilyResident,
       {"norleft.html"}, "norcanclaim.html"},
      {800, "vrMCNonDom", "vcbClaimingNonDom", &TNonResidence::ClaimingNonDomicile,
       {"ndsettled.html", "ndrelevant.html"}, "nondomcanclaim.html"},
  };
  for (const TActivation how : {TActivation::Mouse, TActivation::Keyboard}) {
    for (const auto& w : wizards) {
      SCOPED_TRACE(std::string(w.Button) + (how == TActivation::Mouse ? " by mouse" : " by keys"));
      NonRes().*w.Claim = 0;
      auto page = Open(w.Screen);
      QString backTo;
      Host.Scripted.OnExec = [&](QDialog& dialog) {
        auto& wizard = dynamic_cast<TfResidenceWizard&>(dialog);
        THtmlView& view = *wizard.View;
        wizard.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&wizard));
        for (const QString& question : w.Questions) Activate(view, question, how);
        EXPECT_EQ(Shown(view), w.Questions.back());
        Activate(view, w.Answer, how);
        EXPECT_EQ(Shown(view), w.Answer);
        EXPECT_EQ(wizard.Result, 1);
        Activate(view, "goback", how);
        backTo = Shown(view);
        wizard.vbOK->click();
        return wizard.result();
      };
      page->findChild<TKelButton*>(w.Button)->click();
      EXPECT_EQ(backTo, w.Questions.back());  // Go back shows the previous question
      EXPECT_TRUE(page->findChild<QAbstractButton*>(w.Box)->isChecked());
      EXPECT_EQ(NonRes().*w.Claim, 1);

      page->SavePage();
      std::stringstream file;
      Doc.Save(file);
      TTaxDocument saved;
      std::string refusal;
      ASSERT_TRUE(saved.Load(file, refusal)) << refusal;
      EXPECT_EQ(saved.PersonalDetails.NonResidence.*w.Claim, 1);
    }
  }
}
