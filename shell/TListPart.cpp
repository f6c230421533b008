/*
 * Runs an editable drop-down of item names, with optional add and delete buttons, for a host that
 * shows the current item's fields. The list itself is changed through Items, while the host stores
 * and loads the fields around each change; the order of these calls decides which item the fields
 * end up in. Typed holds a name the user has typed since the last Load, so that it can still be
 * given to its item when the box has meanwhile shown something else.
 */
#include "TListPart.h"

#include "Style.h"
#include "TChoiceBox.h"
#include "TKelButton.h"
#include "TdlgConfirmAddItem.h"
#include "TfrmImageStore.h"
#include "platform/qt/PendingEntry.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TPrompts.h"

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

namespace {

// The caption and the combo box in a row of their own, room left beside them.
QComboBox* ItemComboRow(QWidget* parent, const char* name, const char* caption,
                        const char* hint) {
  // The combo box is a child of this row, and callers get the row back through its parentWidget.
  auto* row = new QWidget(parent);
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
  return combo;
}

} // namespace

QComboBox* AddItemCombo(TfEntryForm& page, const char* name, const char* caption,
                        const char* hint) {
  QComboBox* combo = ItemComboRow(&page, name, caption, hint);
  page.AddWide(combo->parentWidget());
  page.UseControlsMenu(combo);
  return combo;
}

// Lets an entry form act as a TListHost, so the rest of the part deals with hosts only. It keeps a
// reference, so the page has to outlive it.
class TListPart::TPageAdapter : public TListHost {
public:
  explicit TPageAdapter(TfEntryForm& page) : Page(page) {}
  void StoreItem() override { Page.SavePage(); }
  void LoadItem() override { Page.LoadPage(); }
  void MarkChanged() override { Page.DoChange(); }
  TPrompts& ListPrompts() override { return Page.Prompts(); }
  QWidget* ListWindow() override { return &Page; }

private:
  TfEntryForm& Page;
};

// The constructor delegated to has already run MakeRow, so Row and Combo exist when the page takes
// them.
TListPart::TListPart(TfEntryForm& page, const TListBar& bar, std::unique_ptr<TItemList> items)
    : TListPart(std::make_unique<TPageAdapter>(page), &page, bar, std::move(items)) {
  page.AddWide(Row);
  page.UseControlsMenu(Combo);
}

// The host is neither owned nor copied and has to outlive the part. Placing the row in a layout is
// left to the caller.
TListPart::TListPart(TListHost& host, QWidget* parent, const TListBar& bar,
                     std::unique_ptr<TItemList> items)
    : Host(host), Bar(bar), Items(std::move(items)) {
  MakeRow(parent);
}

// Host refers to the adapter held by OwnHost, so OwnHost has to be declared before Host in the
// class: members are initialised in the order of declaration, not in the order written here.
TListPart::TListPart(std::unique_ptr<TPageAdapter> own, QWidget* parent, const TListBar& bar,
                     std::unique_ptr<TItemList> items)
    : OwnHost(std::move(own)), Host(*OwnHost), Bar(bar), Items(std::move(items)) {
  MakeRow(parent);
}

// Defined here, where TPageAdapter is a complete type, as the unique_ptr needs in order to delete
// it.
TListPart::~TListPart() = default;

void TListPart::MakeRow(QWidget* parent) {
  Combo = ItemComboRow(parent, Bar.Combo, Bar.Caption, Bar.Hint);
  Row = Combo->parentWidget();
  Combo->setEditable(true);
  // Otherwise Enter would add the typed text to the box as an entry that Items does not have.
  Combo->setInsertPolicy(QComboBox::NoInsert);
  if (!Bar.LongNames) Combo->lineEdit()->setMaxLength(NameLength);
  // textEdited comes only from the user's typing, so the texts set by Load and ShowCurrent do not
  // count as typed.
  connect(Combo->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
    Typed = FromQt(text);
    Host.MarkChanged();
  });
  connect(Combo, &QComboBox::activated, this, &TListPart::Choose);
  Combo->installEventFilter(this);
  // A bar without an add button gets no delete button either.
  if (!Bar.AddButton) return;
  auto* layout = static_cast<QHBoxLayout*>(Row->layout());
  const auto& images = TfrmImageStore::Instance();
  auto* add = BarButton(Row, Bar.AddButton, Bar.AddHint, 1, images.imgAddButton, 29);
  auto* remove = BarButton(Row, Bar.DeleteButton, Bar.DeleteHint, 2, images.imgDeleteButton, 30);
  // The label and the combo box are at 0 and 1; inserting at 2 and 3 pushes the stretch to the
  // end, so the buttons stand right beside the box.
  layout->insertWidget(2, add);
  layout->insertWidget(3, remove);
  connect(add, &TKelButton::clicked, this, &TListPart::Add);
  connect(remove, &TKelButton::clicked, this, &TListPart::Delete);
}

void TListPart::Load() {
  const QSignalBlocker quiet(Combo);
  Combo->clear();
  for (int i = 0; i < Items->Count(); ++i) Combo->addItem(ToQt(Items->Name(i)));
  Combo->setCurrentIndex(Items->CurrentIndex());
  // The box now shows the names from the list, so no typed text is waiting any more.
  Typed.reset();
}

void TListPart::ShowCurrent() {
  const QSignalBlocker quiet(Combo);
  Combo->setCurrentIndex(Items->CurrentIndex());
  // Setting the index has put the list's name in the edit box; a name still waiting goes back over
  // it.
  if (Typed) Combo->setEditText(ToQt(*Typed));
}

std::string TListPart::ItemName(std::string text) const {
  if (!Bar.LongNames && text.size() > NameLength) text.resize(NameLength);
  return text;
}

// The text is read before the host is called, so nothing the host does to the box can alter the
// name. Storing comes before loading, so that the load does not replace entries not yet stored.
void TListPart::CommitItemName() {
  const std::string name = ItemName(FromQt(Combo->currentText()));
  Host.StoreItem();
  Items->SetCurrentName(name);
  Host.LoadItem();
}

// The combo box shows the current item again before anything can read it:
// settling moves the focus, and leaving the combo box names the current item
// by what it shows. A name typed over the current one before the choice
// still goes to the current item.
void TListPart::Choose(int index) {
  ShowCurrent();
  if (!Settled()) return;
  // Settling may already have named the item through the focus leaving the box; Typed is still set
  // if no Load has run since the typing.
  if (Typed) Items->SetCurrentName(ItemName(*Typed));
  Host.StoreItem();
  // With 3 items and item 0 current, index 2 switches, while 0, -1 and 3 load nothing. The fields
  // are stored and the change is marked in either case.
  if (index >= 0 && index < Items->Count() && index != Items->CurrentIndex()) {
    Items->SetCurrentIndex(index);
    Host.LoadItem();
  }
  Host.MarkChanged();
}

void TListPart::Add() {
  if (!Settled()) return;
  // Gives the name to the item whether or not the focus has left the box, and stores its fields
  // before AddNow loads another item.
  CommitItemName();
  if (!ConfirmAddItem) {
    AddNow();
  } else {
    // Read after CommitItemName, so this tests the name as it now stands in the list.
    const bool blankName = Items->Name(Items->CurrentIndex()).empty();
    TdlgConfirmAddItem dialog(Host.ListWindow());
    dialog.Setup(QString::fromUtf8(Bar.Kind), QString::fromUtf8(Bar.NameWord), blankName);
    const int result = Host.ListPrompts().Exec(dialog);
    // With a blank name the dialog is still shown, but no answer to it adds an item.
    if (!blankName && result == QDialog::Accepted) AddNow();
  }
  Combo->setFocus();
}

// Another item is loaded only once the fields of this one take their text.
bool TListPart::Settled() {
  return SettleEntry(*Host.ListWindow(), Host.ListPrompts());
}

// Stores nothing itself: the item on the page has to be stored before this is called, as Add does
// through CommitItemName.
void TListPart::AddNow() {
  Items->AddItem();
  Host.LoadItem();
}

void TListPart::Delete() {
  // DeleteKind is used where the question needs another word than Kind; null falls back to Kind.
  const QString kind = QString::fromUtf8(Bar.DeleteKind ? Bar.DeleteKind : Bar.Kind);
  const QString question = "This will delete all information for this " + kind +
                           " - are you sure you want to delete it?";
  if (Host.ListPrompts().Ask(Host.ListWindow(), question, false) != TPrompts::TAnswer::Yes) return;
  // What was refused in the item's boxes goes with it: the load of the next
  // item discards it (TEntryField::SetItem).
  Items->DeleteCurrentItem();
  // No StoreItem comes between the deletion and this load: the fields still hold the deleted
  // item's entries and would be written into whichever item is current now.
  Host.LoadItem();
  Host.MarkChanged();
}

// The box is described as Text, not as Choice as in TItemSelector, because names can be typed into
// it. The buttons are listed under the same condition by which MakeRow creates them.
std::vector<TBindingInfo> TListPart::Infos() const {
  std::vector<TBindingInfo> infos{
      {Bar.Combo, TKind::Text, Bar.Caption, Bar.Hint, "", {}, TFieldType::None}};
  if (Bar.AddButton)
    infos.insert(infos.end(),
                 {{Bar.AddButton, TKind::Button, "", Bar.AddHint, "", {}, TFieldType::None},
                  {Bar.DeleteButton, TKind::Button, "", Bar.DeleteHint, "", {}, TFieldType::None}});
  return infos;
}

// Leaving the combo box gives its text to the current item; opening its own
// list does not leave it.
bool TListPart::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Combo && event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
    CommitItemName();
  // The base class returns false, so the combo box still gets the event and handles its own loss
  // of focus.
  return QObject::eventFilter(watched, event);
}
