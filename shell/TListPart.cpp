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

}  // namespace

TListPart::TListPart(TfEntryForm& page, const TListBar& bar) : Page(page), Bar(bar) {
  auto* row = new QWidget(&page);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 4);
  layout->setSpacing(10);
  auto* label = new QLabel(QString::fromUtf8(bar.Caption), row);
  label->setObjectName(QString::fromUtf8(bar.Combo) + "Label");
  label->setFixedWidth(280);
  label->setWordWrap(true);
  Combo = new TChoiceBox(row);
  Combo->setObjectName(bar.Combo);
  Combo->setEditable(true);
  Combo->setInsertPolicy(QComboBox::NoInsert);
  Combo->lineEdit()->setMaxLength(NameLength);
  Combo->setFixedWidth(300);
  Combo->setToolTip(QString::fromUtf8(bar.Hint));
  label->setBuddy(Combo);
  const auto& images = TfrmImageStore::Instance();
  auto* add = BarButton(row, bar.AddButton, bar.AddHint, 1, images.imgAddButton, 29);
  auto* remove = BarButton(row, bar.DeleteButton, bar.DeleteHint, 2, images.imgDeleteButton, 30);
  layout->addWidget(label);
  layout->addWidget(Combo);
  layout->addWidget(add);
  layout->addWidget(remove);
  layout->addStretch();
  page.AddWide(row);
  page.UseControlsMenu(Combo);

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
  for (int i = 0; i < Count(); ++i) Combo->addItem(ToQt(Name(i)));
  Combo->setCurrentIndex(CurrentIndex());
  Typed.reset();
}

namespace {

std::string ItemName(std::string text) {
  if (text.size() > TListPart::NameLength) text.resize(TListPart::NameLength);
  return text;
}

}  // namespace

void TListPart::CommitItemName() {
  const std::string name = ItemName(FromQt(Combo->currentText()));
  Page.SavePage();
  SetCurrentName(name);
  Page.LoadPage();
}

// The combo box already shows the chosen entry; a name typed over the
// current one before the choice still goes to the current item.
void TListPart::Choose(int index) {
  if (Typed) SetCurrentName(ItemName(*Typed));
  Page.SavePage();
  if (index >= 0 && index < Count() && index != CurrentIndex()) {
    SetCurrentIndex(index);
    Page.LoadPage();
  }
  Page.DoChange();
}

void TListPart::Add() {
  CommitItemName();
  if (!ConfirmAddItem) {
    AddNow();
  } else {
    const bool blankName = Name(CurrentIndex()).empty();
    TdlgConfirmAddItem dialog(&Page);
    dialog.Setup(QString::fromUtf8(Bar.Kind), QString::fromUtf8(Bar.NameWord), blankName);
    const int result = Page.Prompts().Exec(dialog);
    if (!blankName && result == QDialog::Accepted) AddNow();
  }
  Combo->setFocus();
}

void TListPart::AddNow() {
  AddItem();
  Page.LoadPage();
}

void TListPart::Delete() {
  const QString kind = QString::fromUtf8(Bar.DeleteKind ? Bar.DeleteKind : Bar.Kind);
  const QString question = "This will delete all information for this " + kind +
                           " - are you sure you want to delete it?";
  if (Page.Prompts().Ask(&Page, question, false) != TPrompts::TAnswer::Yes) return;
  DeleteCurrentItem();
  Page.LoadPage();
  Page.DoChange();
}

// Leaving the combo box gives its text to the current item; opening its own
// list does not leave it.
bool TListPart::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Combo && event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
    CommitItemName();
  return QObject::eventFilter(watched, event);
}
