#include "TListPart.h"

#include "Style.h"
#include "TChoiceBox.h"
#include "TKelButton.h"
#include "TPrompts.h"
#include "TdlgConfirmAddItem.h"
#include "TfrmImageStore.h"
#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

TKelButton* BarButton(QWidget* parent, const char* name, const char* hint, int tag,
                      const QImage& glyph, int height) {
  auto* button = new TKelButton(parent);
  button->setObjectName(name);
  button->setToolTip(QString::fromUtf8(hint));
  button->Tag = tag;
  SetGlyph(*button, glyph, 79, height);
  return button;
}

} // namespace

QComboBox* AddItemCombo(TfEntryForm& page, const char* name, const char* caption,
                        const char* hint) {
  auto* row = new QWidget(&page);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 4);
  layout->setSpacing(10);
  auto* label = new QLabel(QString::fromUtf8(caption), row);
  label->setObjectName(QString::fromUtf8(name) + "Label");
  label->setFixedWidth(280);
  label->setWordWrap(true);
  auto* combo = new TChoiceBox(row);
  combo->setObjectName(name);
  combo->setFixedWidth(300);
  combo->setToolTip(QString::fromUtf8(hint));
  label->setBuddy(combo);
  layout->addWidget(label);
  layout->addWidget(combo);
  layout->addStretch();
  page.AddWide(row);
  page.UseControlsMenu(combo);
  return combo;
}

TListPart::TListPart(TfEntryForm& page, const TListBar& bar, std::unique_ptr<TItemList> items)
    : Page(page), Bar(bar), Items(std::move(items)) {
  Combo = AddItemCombo(page, bar.Combo, bar.Caption, bar.Hint);
  Combo->setEditable(true);
  Combo->setInsertPolicy(QComboBox::NoInsert);
  Combo->lineEdit()->setMaxLength(NameLength);
  QWidget* row = Combo->parentWidget();
  auto* layout = static_cast<QHBoxLayout*>(row->layout());
  const auto& images = TfrmImageStore::Instance();
  auto* add = BarButton(row, bar.AddButton, bar.AddHint, 1, images.imgAddButton, 29);
  auto* remove = BarButton(row, bar.DeleteButton, bar.DeleteHint, 2, images.imgDeleteButton, 30);
  layout->insertWidget(2, add);
  layout->insertWidget(3, remove);

  connect(Combo->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
    Typed = FromQt(text);
    Page.DoChange();
  });
  connect(Combo, &QComboBox::activated, this, &TListPart::Choose);
  connect(add, &TKelButton::clicked, this, &TListPart::Add);
  connect(remove, &TKelButton::clicked, this, &TListPart::Delete);
  Combo->installEventFilter(this);
}

void TListPart::Load() {
  const QSignalBlocker quiet(Combo);
  Combo->clear();
  for (int i = 0; i < Items->Count(); ++i) Combo->addItem(ToQt(Items->Name(i)));
  Combo->setCurrentIndex(Items->CurrentIndex());
  Typed.reset();
}

namespace {

std::string ItemName(std::string text) {
  if (text.size() > TListPart::NameLength) text.resize(TListPart::NameLength);
  return text;
}

} // namespace

void TListPart::CommitItemName() {
  const std::string name = ItemName(FromQt(Combo->currentText()));
  Page.SavePage();
  Items->SetCurrentName(name);
  Page.LoadPage();
}

// The combo box already shows the chosen entry; a name typed over the
// current one before the choice still goes to the current item.
void TListPart::Choose(int index) {
  if (Typed) Items->SetCurrentName(ItemName(*Typed));
  Page.SavePage();
  if (index >= 0 && index < Items->Count() && index != Items->CurrentIndex()) {
    Items->SetCurrentIndex(index);
    Page.LoadPage();
  }
  Page.DoChange();
}

void TListPart::Add() {
  CommitItemName();
  if (!ConfirmAddItem) {
    AddNow();
  } else {
    const bool blankName = Items->Name(Items->CurrentIndex()).empty();
    TdlgConfirmAddItem dialog(&Page);
    dialog.Setup(QString::fromUtf8(Bar.Kind), QString::fromUtf8(Bar.NameWord), blankName);
    const int result = Page.Prompts().Exec(dialog);
    if (!blankName && result == QDialog::Accepted) AddNow();
  }
  Combo->setFocus();
}

void TListPart::AddNow() {
  Items->AddItem();
  Page.LoadPage();
}

void TListPart::Delete() {
  const QString kind = QString::fromUtf8(Bar.DeleteKind ? Bar.DeleteKind : Bar.Kind);
  const QString question = "This will delete all information for this " + kind +
                           " - are you sure you want to delete it?";
  if (Page.Prompts().Ask(&Page, question, false) != TPrompts::TAnswer::Yes) return;
  Items->DeleteCurrentItem();
  Page.LoadPage();
  Page.DoChange();
}

std::vector<TBindingInfo> TListPart::Infos() const {
  return {{Bar.Combo, TKind::Text, Bar.Caption, Bar.Hint, "", {}, TFieldType::None},
          {Bar.AddButton, TKind::Button, "", Bar.AddHint, "", {}, TFieldType::None},
          {Bar.DeleteButton, TKind::Button, "", Bar.DeleteHint, "", {}, TFieldType::None}};
}

// Leaving the combo box gives its text to the current item; opening its own
// list does not leave it.
bool TListPart::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Combo && event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
    CommitItemName();
  return QObject::eventFilter(watched, event);
}
