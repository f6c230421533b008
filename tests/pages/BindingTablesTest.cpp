// Every page the program registers, built once: each binding's kind fits the
// type of the field it edits, and its control carries the binding's name.
#include "EnginePageTest.h"
#include "app/PageMakers.h"
#include "shell/Screens.h"
#include "shell/TKelButton.h"
#include "shell/TPageFactory.h"

class BindingTables : public EnginePageTest {};

TEST_F(BindingTables, EveryKindFitsItsFieldOnEveryRegisteredPage) {
  TPageFactory factory;
  RegisterPageMakers(factory);
  EXPECT_TRUE(factory.HasMaker(300));
  EXPECT_TRUE(factory.HasMaker(400));
  for (const TScreen& screen : Screens()) {
    if (!factory.HasMaker(screen.Id)) continue;
    const std::unique_ptr<TfEntryForm> page = factory.Create(screen.Id, Doc, Host, nullptr);
    EXPECT_EQ(page->objectName(), screen.PageClass);
    for (const TBindingInfo& binding : page->Bindings()) {
      EXPECT_TRUE(KindFitsField(binding)) << screen.PageClass << " " << binding.Control;
      EXPECT_NE(page->findChild<QWidget*>(binding.Control), nullptr)
          << screen.PageClass << " " << binding.Control;
    }
  }
}

// Where a page's mini-calculator button stands: the gap between it and the
// nearest input to its left on its line; -1 when there is none.
int GapBeforeButton(TfEntryForm& page, const QWidget& button) {
  const QRect at(button.mapTo(&page, QPoint(0, 0)), button.size());
  int nearest = -1;
  for (const TBindingInfo& binding : page.Bindings()) {
    const TBoundControl* control = page.Control(binding.Control);
    if (!control || control->Input == &button || !control->Input->isVisible()) continue;
    const QRect input(control->Input->mapTo(&page, QPoint(0, 0)), control->Input->size());
    if (input.top() > at.center().y() || input.bottom() < at.center().y()) continue;
    if (input.right() < at.left()) nearest = std::max(nearest, input.right());
  }
  return nearest < 0 ? -1 : at.left() - nearest - 1;
}

// Every page puts its calculator buttons at one place: right after the input
// they serve, however wide other inputs make that input's column.
TEST_F(BindingTables, EveryMiniCalculatorButtonSitsRightAfterItsInput) {
  TPageFactory factory;
  RegisterPageMakers(factory);
  bool sawGainLoss = false;  // the page whose wide memos once pushed its button away
  for (const TScreen& screen : Screens()) {
    if (!factory.HasMaker(screen.Id)) continue;
    const std::unique_ptr<TfEntryForm> page = factory.Create(screen.Id, Doc, Host, nullptr);
    page->resize(900, 700);
    page->show();
    for (const TBindingInfo& binding : page->Bindings()) {
      if (binding.Kind != TKind::Button || !*binding.Caption) continue;  // names its dialog
      const auto* button = page->findChild<TKelButton*>(binding.Control);
      if (!button || !button->isVisible()) continue;
      sawGainLoss = sawGainLoss || binding.Control == std::string("vrMCCGTGainLoss");
      EXPECT_EQ(GapBeforeButton(*page, *button), 10) << screen.PageClass << " " << binding.Control;
    }
  }
  EXPECT_TRUE(sawGainLoss);
}

TEST(BindingKinds, EachKindEditsOneTypeOfField) {
  const struct {
    TKind Kind;
    TFieldType Field;
  } cases[] = {
      {TKind::Text, TFieldType::Text},       {TKind::Date, TFieldType::Text},
      {TKind::Picture, TFieldType::Text},    {TKind::Memo, TFieldType::Lines},
      {TKind::AddInfo, TFieldType::Lines},   {TKind::Money, TFieldType::Number},
      {TKind::Integer, TFieldType::Integer}, {TKind::SmallInteger, TFieldType::Integer},
      {TKind::Flag, TFieldType::Integer},    {TKind::Option, TFieldType::Integer},
      {TKind::Choice, TFieldType::Integer},
  };
  for (const auto& c : cases) EXPECT_EQ(FieldTypeFor(c.Kind), c.Field) << int(c.Kind);
  const TBinding<TPersonalDetails> misfit{"edMale", TKind::Text, "",
                                          "",       "",          &TPersonalDetails::Male};
  EXPECT_FALSE(KindFitsField({misfit.Control, misfit.Kind, "", "", "", {}, TypeOf(misfit.Field)}));
}

// A window tested alone has no engine: every page still builds and loads.
TEST_F(PageTest, EveryRegisteredPageBuildsAndLoadsWithoutAnEngine) {
  TPageFactory factory;
  RegisterPageMakers(factory);
  for (const TScreen& screen : Screens()) {
    if (!factory.HasMaker(screen.Id)) continue;
    const std::unique_ptr<TfEntryForm> page = factory.Create(screen.Id, Doc, Host, nullptr);
    page->LoadPage();
    EXPECT_EQ(page->objectName(), screen.PageClass);
  }
}
