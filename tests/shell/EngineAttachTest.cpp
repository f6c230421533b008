/*
 * Takes a main window through opening, activating and closing the files of a married couple, and
 * checks after each step which document and which spouse the engine hands to an attached tax base.
 * A probe derived from TTaxBase exposes those two pointers and counts resets. The fixture attaches
 * the probe before a main window is made, and detaches it only after that window is closed.
 */
#include "ShellTest.h"

#include "engine/TFiscora.h"
#include "engine/TTaxBase.h"
#include "model/TTaxDocument.h"

#include <QMdiArea>

namespace {

// Sees what the engine is pointed at and how often it forgets its figures.
class TProbe : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { ++Resets; }
  TTaxDocument* Document() const { return Doc; }
  TTaxDocument* Spouse() const { return SpouseDoc; }
  int Resets = 0;
};

class EngineAttach : public ShellTest {
protected:
  EngineAttach() {
    CalcEngine = std::make_unique<TFiscora>();
    Probe = std::make_unique<TProbe>(*CalcEngine);
    CalcEngine->Attach(*Probe);
  }
  ~EngineAttach() override {
    // The order matters: the windows close while the engine still exists, and the probe is
    // detached before it is destroyed as a member.
    CloseMainForm();
    CalcEngine->Detach(*Probe);
    CalcEngine.reset();
  }

  // The caller passes 1 or 0 for male; Female becomes 1 - male, so exactly one of the two is set.
  std::string WriteMarried(const std::string& name, int male) {
    TTaxDocument doc;
    doc.PersonalDetails.Male = male;
    doc.PersonalDetails.Female = 1 - male;
    doc.PersonalDetails.MaritalStatusStart = doc.PersonalDetails.MaritalStatusEnd = 1;
    const std::string path = TempPath(name);
    doc.SaveToFile(path);
    return path;
  }

  // Gives null when no window has that caption; the tests dereference the result, so they ask only
  // for windows that are open.
  TMDIChild* Window(const std::string& caption) const {
    for (TMDIChild* child : Main->DocumentWindows())
      if (child->Caption() == caption) return child;
    return nullptr;
  }

  std::unique_ptr<TProbe> Probe;
};

}  // namespace

TEST_F(EngineAttach, TheEngineFollowsTheActiveWindowAndItsSpouse) {
  TMainForm& main = NewMainForm();
  auto* mdi = main.findChild<QMdiArea*>("MdiArea");
  const std::string husband = WriteMarried("husband.tax", 1);
  const std::string wife = WriteMarried("wife.tax", 0);

  main.OpenDocument(husband);
  EXPECT_EQ(Probe->Document(), Window(husband)->Doc.get());
  EXPECT_EQ(Probe->Spouse(), nullptr);  // alone

  main.OpenDocument(wife);
  EXPECT_EQ(Probe->Document(), Window(wife)->Doc.get());
  EXPECT_EQ(Probe->Spouse(), Window(husband)->Doc.get());

  mdi->setActiveSubWindow(Window(husband));
  EXPECT_EQ(Probe->Document(), Window(husband)->Doc.get());
  EXPECT_EQ(Probe->Spouse(), Window(wife)->Doc.get());

  // Around a modal dialog Qt reports no active window, then the same one.
  const int resets = Probe->Resets;
  // The count was taken with the husband's window already active, so neither signal may add a
  // reset.
  emit mdi->subWindowActivated(nullptr);
  emit mdi->subWindowActivated(Window(husband));
  EXPECT_EQ(Probe->Resets, resets);

  // A closed spouse's document is gone from the engine at once.
  Window(wife)->close();
  EXPECT_EQ(Probe->Document(), Window(husband)->Doc.get());
  EXPECT_EQ(Probe->Spouse(), nullptr);
  Window(husband)->close();
  EXPECT_EQ(Probe->Document(), nullptr);
}
