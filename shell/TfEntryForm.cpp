/*
 * Builds a page from tables of bindings and carries values between its inputs and the document.
 * AddTable makes a control for each binding and keeps the table as a part; LoadPage and SavePage
 * then run through the parts. Edits mark the document through DoChange or, for number and date
 * fields, through EntryEdited, and the flags Touched and TypingMarked tell the two apart.
 * Dependencies and mini-calculator buttons find controls by name, so the table that holds those
 * controls has to be added first.
 */
#include "TfEntryForm.h"

#include "SectionLinks.h"
#include "Style.h"
#include "TCaptionLabel.h"
#include "TChoiceBox.h"
#include "TKelButton.h"
#include "TKelHints.h"
#include "TWrappedLabel.h"
#include "TfDlgAddInfo.h"
#include "TfrmImageStore.h"
#include "TileGraphic.h"
#include "model/TTaxDocument.h"
#include "platform/qt/PendingEntry.h"
#include "platform/qt/TDateField.h"
#include "platform/qt/TNumericField.h"
#include "platform/qt/TPrompts.h"
#include "platform/qt/TUpperCaseValidator.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <cstring>

namespace {

// Serves both as the width of a caption and as the least width of each section's first column, so
// inputs line up from one section to the next.
constexpr int CaptionWidth = 280;
constexpr int BoxInset = 15;  // a group box's border, padding and margin
constexpr int TextWidth = 300;

QString Hex(TColor rgb) {
  return Colour(rgb).name();
}

// Inputs are flat with a single border, maroon on white; disabled ones stay
// white with grey text, and so do the captions of disabled inputs. The
// pages' combo boxes are all TChoiceBox; a facsimile's zoom and item lists
// are plain combo boxes and keep the ordinary look.
QString BuildPageStyleSheet() {
  return QStringLiteral(R"(
QLineEdit, QPlainTextEdit, TChoiceBox { background: %1; color: %2; border: 1px solid #8c8a78;
                                        padding: 1px 3px; }
QLineEdit:disabled, QPlainTextEdit:disabled, TChoiceBox:disabled { background: #ffffff; color: %5;
                                                                   border-color: #c8c6b8; }
QLineEdit:focus, QPlainTextEdit:focus, TChoiceBox:focus { border-color: %3; }
TChoiceBox::drop-down { border-left: 1px solid #c8c6b8; width: 18px; }
QGroupBox { background: %4; color: %3; border: 1px solid #c9c1a0; border-radius: 4px;
            margin-top: 9px; padding: 10px 6px 6px 6px; font-weight: bold; }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }
QLabel, QCheckBox, QRadioButton { color: %3; }
QGroupBox::title:disabled, QLabel:disabled, QCheckBox:disabled, QRadioButton:disabled { color: %5; })")
      .arg(Hex(EntryColour), Hex(EntryTextColour), Hex(LabelColour), Hex(PageColour),
           Hex(DisabledLabelColour));
}

// Filling the text in costs more than a small page's own controls: it is
// filled once for the program's colours, and again only when they change.
const QString& PageStyleSheet() {
  static std::array<TColor, 4> colours{};
  static QString sheet;
  const std::array<TColor, 4> now{EntryColour, EntryTextColour, LabelColour, PageColour};
  if (sheet.isEmpty() || now != colours) {
    sheet = BuildPageStyleSheet();
    colours = now;
  }
  return sheet;
}

// A width given in the binding wins; otherwise the kind decides, in pixels or by measuring a
// sample text in the input's own font.
int InputWidth(const TBindingInfo& info, const QFontMetrics& metrics) {
  if (info.Options.Width > 0) return info.Options.Width;
  switch (info.Kind) {
  case TKind::Money:
  case TKind::Integer:
    return 130;
  case TKind::SmallInteger:
    return 80;
  case TKind::Date:
    // The sample has one digit more than a date with a four-digit year.
    return metrics.horizontalAdvance("00/00/00000") + 12;
  case TKind::Picture:
    // A picture of 9 characters is measured as 10 letters W; with no picture one W is left, so the
    // box never shrinks to nothing.
    return metrics.horizontalAdvance(QString(
               int(std::strlen(info.Options.Picture ? info.Options.Picture : "")) + 1, 'W')) +
           12;
  case TKind::TinyInteger:
    return 60;
  case TKind::Choice:
    return 180;
  case TKind::Label:
    return info.Options.SameRow || !*info.Caption ? 130 : TextWidth;
  default:
    return TextWidth;
  }
}

// A rule given in the binding wins over the kind's own. The epoch doubles as the sign of a
// mini-calculator, and changes the rule of Integer fields alone. Fields take their rule when they
// are made, so DateEpoch must be set before AddTable.
const TNumberRule& NumberRuleOf(const TBindingInfo& info, int dateEpoch) {
  if (info.Options.Rule) return *info.Options.Rule;
  switch (info.Kind) {
  case TKind::Integer:
    return dateEpoch == MiniCalcDateEpoch ? MiniCalcIntegerRule : IntegerRule;
  case TKind::SmallInteger:
    return SmallIntegerRule;
  case TKind::TinyInteger:
    return TinyIntegerRule;
  default:
    return MoneyRule;
  }
}

QString StatusHint(const char* hint) {
  // A hint of the form "short|long" gives "long", and one without a bar is used whole.
  const QString text = QString::fromUtf8(hint);
  return text.contains('|') ? text.section('|', 1) : text;
}

}  // namespace

TfEntryForm::TfEntryForm(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : QWidget(parent), Doc(doc), Host(host) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Colour(PageColour));
  colours.setColor(QPalette::WindowText, Colour(LabelColour));
  colours.setColor(QPalette::Base, Colour(EntryColour));
  colours.setColor(QPalette::Text, Colour(EntryTextColour));
  setPalette(colours);
  setFont(ProgramFont());
  setStyleSheet(PageStyleSheet());
  UseControlsMenu(this);

  Column = new QVBoxLayout(this);
  Column->setContentsMargins(16, 12, 16, 12);
  Column->setSpacing(10);
  // This stretch must stay the last item of the column, as AddWide places widgets by counting back
  // from the end.
  Column->addStretch();
}

// The focus leaves first, while every control is whole: leaving a list
// page's combo box stores the page. Then the parts' widgets go, as they read
// the parts (a grid reads its rows).
TfEntryForm::~TfEntryForm() {
  if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
    focused->clearFocus();
  // Left to the QWidget destructor, the children would go only after Parts and the other members
  // had been destroyed.
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
}

void TfEntryForm::SetModified(bool modified) {
  Host.SetModified(modified);
}

// Touched notes an edit of another kind than typing in a number or date field; EntryEdited may not
// take its mark back.
void TfEntryForm::DoChange() {
  Touched = true;
  SetModified(true);
}

// Only a value the document would keep differently counts: a refused text,
// or one undone back to the document's value, takes back the mark its
// typing made, unless something else changed meanwhile.
void TfEntryForm::EntryEdited() {
  bool changed = false;
  // findChildren also reaches into dialogs that have the page as parent; isAncestorOf stops at a
  // window's edge and leaves their fields out.
  for (const TEntryField* field : findChildren<TEntryField*>())
    changed = changed || (isAncestorOf(field) && field->IsChanged());
  // A document that was already modified gets no typing mark, so undoing the text later cannot
  // clear a mark that something else made. On an unmodified document holding 100, typing 1005 sets
  // the mark and going back to 100 clears it, unless a check box was clicked in between.
  if (changed && !Doc.Modified) {
    TypingMarked = true;
    SetModified(true);
  } else if (!changed && TypingMarked) {
    TypingMarked = false;
    if (!Touched) SetModified(false);
  }
}

bool TfEntryForm::SettleEntry() {
  return ::SettleEntry(*this, Prompts());
}

// A field keeps what it refused through a load of the same item (TEntryField::Load).
void TfEntryForm::LoadPage() {
  // Read before anything is filled in, because filling a memo sends textChanged, which runs
  // DoChange and marks the document. The mark is taken back below if the document had none.
  WasModified = Doc.Modified;
  for (auto& part : Parts) part->Load();
  Loaded();
  // Setting a button from code sends no clicked signal, so the dependents are brought in line
  // here, after all values are in. A dependency that clears does so here too when its controller
  // is off.
  for (const TDependency& dependency : Dependencies) ApplyDependency(dependency);
  if (!WasModified) SetModified(false);
  TypingMarked = Touched = false;
}

// What the fields hold is now the document's.
void TfEntryForm::SavePage() {
  for (auto& part : Parts) part->Store();
  Stored();
  for (TEntryField* field : findChildren<TEntryField*>())
    if (field->IsAccepted()) field->Keep();
  // The document's own mark stays. With the typing mark gone, a return to an earlier value no
  // longer clears it, since the document now holds the newer one.
  TypingMarked = Touched = false;
}

void TfEntryForm::CommitItemName() {
  for (auto& part : Parts) part->CommitItemName();
}

bool TfEntryForm::NavigateToSection(std::string_view link) {
  const int position = LinkPosition(link);
  // A negative position means the link leads nowhere; nothing is posted and the caller is told so.
  if (position < 0) return false;
  Host.PostLinkPosition(position);
  return true;
}

void TfEntryForm::StyleMiniCalcButton(TKelButton& button) {
  SetGlyph(button, TfrmImageStore::Instance().imgAltMCCalc, 33, 34);
}

TPrompts& TfEntryForm::Prompts() {
  return Host.Prompts();
}

void TfEntryForm::UseControlsMenu(QWidget* control) {
  // The host's menu takes the place of the control's built-in one. The position comes in the
  // control's own coordinates and has to be mapped to the screen.
  control->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(control, &QWidget::customContextMenuRequested, this, [this, control](const QPoint& pos) {
    Host.PopupControlsMenu(control->mapToGlobal(pos));
  });
}

std::vector<TBindingInfo> TfEntryForm::Bindings() const {
  std::vector<TBindingInfo> infos;
  for (const auto& part : Parts) {
    const std::vector<TBindingInfo> own = part->Infos();
    infos.insert(infos.end(), own.begin(), own.end());
  }
  // Mini-calculator buttons belong to no part, so their entries come from a list of their own,
  // after those of the tables.
  infos.insert(infos.end(), MiniCalcInfos.begin(), MiniCalcInfos.end());
  return infos;
}

// Gives the first control of that name, or null. The pointer stays good while more controls are
// added, as each is held by its own unique_ptr.
TBoundControl* TfEntryForm::Control(std::string_view name) {
  for (const auto& control : Controls)
    if (control->Info.Control == name) return control.get();
  return nullptr;
}

void TfEntryForm::AddWide(QWidget* widget) {
  // A wide widget ends the section: the next binding opens a new one, even if its group is the
  // same as before.
  CurrentSection = nullptr;
  Column->insertWidget(Column->count() - 1, widget);  // above the closing stretch
}

TPagePart& TfEntryForm::AddTable(std::unique_ptr<TTable> table) {
  // The controls may keep a reference to the table. It holds after the move below, which hands
  // over the pointer and leaves the table where it is.
  for (const TBindingInfo& info : table->Infos()) AddControl(info, *table);
  Parts.push_back(std::move(table));
  return *Parts.back();
}

QGridLayout& TfEntryForm::Section(const char* group) {
  // Only neighbouring bindings share a section: groups A, A, B, A give three boxes, the last a
  // second one for A.
  if (CurrentSection && CurrentGroup == group) return *CurrentSection;
  // A section without a box keeps its inputs in line with those inside boxes.
  QWidget* box = *group ? new QGroupBox(QString::fromUtf8(group), this) : new QWidget(this);
  auto* grid = new QGridLayout(box);
  if (*group)
    grid->setContentsMargins(8, 6, 8, 4);
  else
    grid->setContentsMargins(BoxInset, 0, BoxInset, 0);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(6);
  grid->setColumnMinimumWidth(0, CaptionWidth);
  // Spare width goes to a column beyond the inputs, so they keep to the left.
  grid->setColumnStretch(LastInputColumn + 1, 1);
  // A page taller than its controls leaves the room below them, not between.
  box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  AddWide(box);
  // Set only after AddWide, which resets CurrentSection to null.
  CurrentSection = grid;
  CurrentGroup = group;
  // Nothing of the section before may be joined: the first radio button starts a new line and the
  // first input a new row.
  LastOptionRow = nullptr;
  LastRow = -1;
  return *grid;
}

// Makes the input in a first switch, names it and gives it its hints, then places it in a second
// switch and at last registers and watches it. The order of bindings matters, because the place of
// an input can depend on the one before through LastOptionRow, LastRow and LastColumn.
void TfEntryForm::AddControl(const TBindingInfo& info, TTable& table) {
  if (!KindFitsField(info))
    throw std::logic_error(std::string(info.Control) + " is bound to a field of another type");
  QGridLayout& grid = Section(info.Group);
  QWidget* owner = grid.parentWidget();
  // The next row after those in use. A further radio button or an input beside another ignores it
  // and joins an earlier row.
  const int row = grid.rowCount();
  const QString caption = QString::fromUtf8(info.Caption);
  QWidget* input = nullptr;
  QLabel* label = nullptr;

  switch (info.Kind) {
  case TKind::Text: {
    auto* edit = new QLineEdit(owner);
    if (info.Options.MaxLength > 0) edit->setMaxLength(info.Options.MaxLength);
    if (info.Options.UpperCase) edit->setValidator(new TUpperCaseValidator(edit));
    input = edit;
    break;
  }
  case TKind::Memo: {
    auto* memo = new QPlainTextEdit(owner);
    // Tab goes on to the next input instead of being typed into the text.
    memo->setTabChangesFocus(true);
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 4 + 12);
    input = memo;
    break;
  }
  case TKind::Money:
  case TKind::Integer:
  case TKind::SmallInteger:
  case TKind::TinyInteger:
    input = new TNumericField(NumberRuleOf(info, DateEpoch), owner);
    break;
  case TKind::Date: {
    // An epoch given in the binding wins over the page's.
    auto* date = new TDateField(info.Options.DateEpoch.value_or(DateEpoch), owner);
    date->SetCalendarLook(ProgramFont(9), Colour(LabelColour));
    input = date;
    break;
  }
  case TKind::Picture:
    input = new TPictureField(info.Options.Picture ? info.Options.Picture : "", owner);
    break;
  case TKind::Flag: {
    auto* check = new QCheckBox(owner);
    label = new TCaptionLabel(caption, *check, owner);
    input = check;
    break;
  }
  case TKind::Option:
  case TKind::OptionValue:
    input = new QRadioButton(caption, owner);
    break;
  case TKind::Choice: {
    auto* combo = new TChoiceBox(owner);
    for (const char* item : info.Options.Items) combo->addItem(QString::fromUtf8(item));
    input = combo;
    break;
  }
  case TKind::AddInfo: {
    auto* button = new TKelButton(owner);
    button->Tag = 3;
    SetGlyph(*button, TfrmImageStore::Instance().imgAddInfo, 189, 29);
    input = button;
    break;
  }
  case TKind::Label:
    input = new TWrappedLabel(QString::fromUtf8(info.Options.Text ? info.Options.Text : ""), owner);
    break;
  case TKind::Button:
    input = new QPushButton(caption, owner);
    break;
  }
  input->setObjectName(info.Control);
  // A field without a caption is named by the short form of its hint.
  if (auto* entry = qobject_cast<TEntryField*>(input))
    entry->SetBoxName(*info.Caption ? caption
                                    : TKelHints::ShortHint(QString::fromUtf8(info.Hint)));
  if (*info.Hint) {
    input->setToolTip(QString::fromUtf8(info.Hint));
    input->setStatusTip(StatusHint(info.Hint));
  }

  // Every branch except the one for radio buttons resets LastOptionRow, so radio buttons parted by
  // another control land on separate lines and form separate groups.
  switch (info.Kind) {
  case TKind::Flag: {
    auto* line = new QWidget(owner);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(input, 0, Qt::AlignTop);
    layout->addWidget(label, 1);
    grid.addWidget(line, row, 0, 1, LastInputColumn + 1);
    LastOptionRow = nullptr;
    break;
  }
  case TKind::Option:
  case TKind::OptionValue:
    // Neighbouring radio buttons share one row, which also keeps them apart
    // from the radio buttons of any other row.
    if (!LastOptionRow) {
      LastOptionRow = new QWidget(owner);
      auto* layout = new QHBoxLayout(LastOptionRow);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->setSpacing(24);
      layout->addStretch();
      grid.addWidget(LastOptionRow, row, 1, 1, LastInputColumn);
    }
    input->setParent(LastOptionRow);
    // The stretch stays last: the first button goes in at 0, the second at 1, which keeps them to
    // the left in the order of the bindings.
    static_cast<QHBoxLayout*>(LastOptionRow->layout())
        ->insertWidget(LastOptionRow->layout()->count() - 1, input);
    break;
  case TKind::AddInfo:
  case TKind::Button:
    grid.addWidget(input, row, 1, Qt::AlignLeft);
    LastOptionRow = nullptr;
    break;
  default:
    // LastRow is -1 in a new section, so an input that asks for the same row there gets a row of
    // its own. A caption on an input placed beside another makes no label.
    if (info.Options.SameRow && LastRow >= 0) {
      // Beside the input before, in the next column, under its own heading.
      ++LastColumn;
      input->setFixedWidth(InputWidth(info, input->fontMetrics()));
      grid.addWidget(input, LastRow, LastColumn, Qt::AlignLeft);
      LastOptionRow = nullptr;
      break;
    }
    // Only a Label without a caption goes without a caption label; other kinds get one even if it
    // is empty.
    if (*info.Caption || info.Kind != TKind::Label) {
      label = new TWrappedLabel(caption, owner);
      label->setFixedWidth(CaptionWidth);
      label->setBuddy(input);
      grid.addWidget(label, row, 0, info.Kind == TKind::Memo ? Qt::AlignTop : Qt::AlignVCenter);
    }
    input->setFixedWidth(InputWidth(info, input->fontMetrics()));
    grid.addWidget(input, row, 1, Qt::AlignLeft);
    LastRow = row;
    LastColumn = 1;
    LastOptionRow = nullptr;
  }
  if (label) {
    // Without a name in the binding, the label takes the control's name with "Label" added.
    label->setObjectName(info.Options.Label ? QString::fromUtf8(info.Options.Label)
                                            : QString::fromUtf8(info.Control) + "Label");
    label->setToolTip(input->toolTip());
  }

  Controls.push_back(std::make_unique<TBoundControl>(info, input, label));
  Watch(input);
  if (info.Kind == TKind::AddInfo) {
    // The handler needs its own copy of the name, as info is only borrowed for this call. The
    // lines are looked up afresh at each click.
    const std::string name = info.Control;
    connect(static_cast<TKelButton*>(input), &TKelButton::clicked, this,
            [this, &table, name] { EditAdditionalInformation(table.LinesOf(name)); });
  }
}

// Every edit and every click into an input marks the document modified,
// but for number and date fields, which mark it by the value they hold.
void TfEntryForm::Watch(QWidget* input) {
  UseControlsMenu(input);
  // textEdited comes from the user's editing and not from setText, so loading a page does not
  // count as an edit here.
  if (auto* edit = qobject_cast<QLineEdit*>(input)) {
    if (qobject_cast<TEntryField*>(edit)) {
      connect(edit, &QLineEdit::textEdited, this, &TfEntryForm::EntryEdited);
    } else {
      connect(edit, &QLineEdit::textEdited, this, &TfEntryForm::DoChange);
    }
    connect(edit, &QLineEdit::selectionChanged, this, [this] { Host.UpdateCommandStates(); });
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(input)) {
    connect(memo, &QPlainTextEdit::textChanged, this, &TfEntryForm::DoChange);
    connect(memo, &QPlainTextEdit::copyAvailable, this, [this] { Host.UpdateCommandStates(); });
    memo->installEventFilter(this);
  } else if (auto* button = qobject_cast<QAbstractButton*>(input)) {
    connect(button, &QAbstractButton::clicked, this, &TfEntryForm::DoChange);
  } else if (auto* combo = qobject_cast<QComboBox*>(input)) {
    // activated is sent for the user's choice, not for an index set from code, and also when the
    // same item is chosen again.
    connect(combo, &QComboBox::activated, this, &TfEntryForm::DoChange);
  }
}

// A memo is entered at its start with nothing selected.
bool TfEntryForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    if (auto* memo = qobject_cast<QPlainTextEdit*>(watched)) memo->moveCursor(QTextCursor::Start);
  // The event is passed on, so the memo still takes the focus in the usual way.
  return QWidget::eventFilter(watched, event);
}

// A page is stored whenever it closes; the close always goes ahead.
void TfEntryForm::closeEvent(QCloseEvent* event) {
  SavePage();
  QWidget::closeEvent(event);
}

void TfEntryForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TileGraphic(painter, TfrmImageStore::Instance().imgCoinTile, rect());
}

// The controller must exist already and be a button, which is checked here. The dependents' names
// are looked up only when the dependency is applied, and an unknown one throws then.
void TfEntryForm::AddDependency(const char* controller, std::vector<std::string> dependents,
                                bool clearWhenOff) {
  Dependencies.push_back({controller, std::move(dependents), clearWhenOff});
  TBoundControl* control = Control(controller);
  if (!control) throw std::logic_error(std::string("no control ") + controller);
  auto* button = qobject_cast<QAbstractButton*>(control->Input);
  if (!button) throw std::logic_error(std::string(controller) + " is no check box or radio button");
  // The handler keeps the index and not a reference, since a later push_back may move the elements
  // of Dependencies.
  const std::size_t index = Dependencies.size() - 1;
  connect(button, &QAbstractButton::clicked, this,
          [this, index] { ApplyDependency(Dependencies[index]); });
}

void TfEntryForm::ApplyDependency(const TDependency& dependency) {
  const bool on = Control(dependency.Controller)->Integer() == 1;
  // Clearing is asked for only while the controller is off; switching it on just enables the
  // dependents.
  SetDependentsEnabled(dependency.Dependents, on, dependency.Clear && !on);
}

void TfEntryForm::SetDependentsEnabled(const std::vector<std::string>& dependents, bool enabled,
                                       bool clear) {
  for (const std::string& name : dependents) {
    TBoundControl* control = Control(name);
    if (!control) throw std::logic_error("no control " + name);
    control->SetEnabledLook(enabled);
    if (clear) control->Clear();
  }
}

TKelButton* TfEntryForm::AddMiniCalcButton(const char* name, const char* hint, const char* beside) {
  TBoundControl* control = Control(beside);
  if (!control) throw std::logic_error(std::string("no control ") + beside);
  // The input must stand directly in a section's grid. Check boxes and radio buttons stand in a
  // line of their own with a box layout, for which this cast does not hold. An input that already
  // shares a line with a button is no longer found by indexOf either.
  auto* grid = static_cast<QGridLayout*>(control->Input->parentWidget()->layout());
  int index = grid->indexOf(control->Input);
  int row = 0, column = 0, rows = 0, columns = 0;
  grid->getItemPosition(index, &row, &column, &rows, &columns);
  // After the row's last input: a row of amounts side by side has its button
  // beyond them all.
  for (int c = column + columns; c <= LastInputColumn; ++c) {
    const QLayoutItem* item = grid->itemAtPosition(row, c);
    if (!item) continue;
    index = grid->indexOf(item);
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    // Goes on from the item's last column, so one that spans several is met once. With amounts in
    // columns 1 and 2 and the first one named, the search ends with index and column at the
    // second.
    c = column + columns - 1;
  }
  auto* button = new TKelButton(control->Input->parentWidget());
  button->setObjectName(name);
  button->setToolTip(QString::fromUtf8(hint));
  button->setStatusTip(StatusHint(hint));
  StyleMiniCalcButton(*button);
  // Right after that input, however wide its column is made by a wider input
  // above or below: the two share a line reaching into the next column.
  QLayoutItem* input = grid->takeAt(index);
  auto* line = new QHBoxLayout;
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(grid->horizontalSpacing());
  line->addItem(input);
  line->addWidget(button, 0, Qt::AlignVCenter);
  // The line spans one column more than the input did: from column 2 it covers 2 and 3. Past the
  // last input column that is the stretching one set in Section.
  grid->addLayout(line, row, column, rows, columns + 1, input->alignment());
  return button;
}

void TfEntryForm::AddMiniCalcButtons(std::span<const TMiniCalcButton> buttons,
                                     TMiniCalcRunner run) {
  for (const TMiniCalcButton& b : buttons) {
    TKelButton* button = AddMiniCalcButton(b.Button, b.Hint, b.Beside);
    const std::string dialog = b.Dialog;
    connect(button, &TKelButton::clicked, this, [this, run, dialog] {
      // An entry still being typed is settled first; if that fails, the calculator does not open.
      if (SettleEntry()) run(*this, dialog);
    });
    // Recorded for Bindings only: Control does not find these buttons, and they are not watched,
    // so a click alone does not mark the document.
    MiniCalcInfos.push_back({b.Button, TKind::Button, b.Dialog, b.Hint, "", {}, TFieldType::None});
  }
}

bool TfEntryForm::RunMiniCalc(QDialog& dialog) {
  return Prompts().Exec(dialog) == QDialog::Accepted;
}

// Typing marks the document through Edited even if the dialog is then cancelled, but the lines
// change only on OK. They are written straight into the table's list, without waiting for
// SavePage.
void TfEntryForm::EditAdditionalInformation(TStringList& lines) {
  TfDlgAddInfo dialog(this);
  dialog.SetLines(lines);
  // Connected after SetLines, so filling the memo cannot count as an edit.
  connect(&dialog, &TfDlgAddInfo::Edited, this, &TfEntryForm::DoChange);
  if (Prompts().Exec(dialog) == QDialog::Accepted) lines = dialog.Lines();
}
