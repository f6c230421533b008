// A machine without the forms' faces is told so once a form page is up:
// never while a page is being built, nor inside a print run.
#include "PageHostDouble.h"
#include "TestForms.h"

#include "results/FormFaces.h"

#include <QTest>

namespace {

// Before any test makes the application, which reads the configuration once.
const bool FacesHidden = qputenv(
    "FONTCONFIG_FILE", QByteArray::fromStdString(SourcePath("tests/results/fonts/no-form-faces.conf")));

class MissingFaces : public PageTest {
protected:
  MissingFaces() {
    TFormIRForm& form = Host.Layouts.Add();
    form.FormCode = "SA999";
    for (int n = 1; n <= 8; ++n) form.Pages.Add().PageNumber = n;
  }

  // Lets every queued call run: a notice due now has opened after it.
  static void Settle() { QCoreApplication::processEvents(); }

  std::vector<QString>& Notices() { return Host.Scripted.Notices; }
};

}  // namespace

// The notice is said once a run, so the one test follows it from page to page.
TEST_F(MissingFaces, TheNoticeWaitsForAPageUpOutsideAPrintRunAndOpensOnce) {
  ASSERT_TRUE(FacesHidden);
  ASSERT_FALSE(FaceInstalled("Liberation Sans"));
  TfTestForm hidden(Doc, Host);
  Settle();
  EXPECT_TRUE(Notices().empty()) << "a page never shown, as a print selection makes them";

  TfTestForm printed(Doc, Host);
  printed.show();
  EXPECT_TRUE(Notices().empty()) << "opened while the page was being shown";
  printed.PrintPages(1, 8);  // the run lets events through after every page
  EXPECT_EQ(Host.PrintSession().Recorded().size(), 8u);
  Settle();
  EXPECT_TRUE(Notices().empty()) << "opened inside the print run";

  TfTestForm next(Doc, Host);
  next.show();
  EXPECT_TRUE(QTest::qWaitFor([this] { return !Notices().empty(); }, 5000));
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_TRUE(Notices().front().contains("Liberation Sans (or Arial)"))
      << Notices().front().toStdString();

  TfTestForm after(Doc, Host);
  after.show();
  Settle();
  EXPECT_EQ(Notices().size(), 1u);
}
