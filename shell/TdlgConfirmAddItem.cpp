/*
 * Builds one dialog whose title, text and buttons are changed for each use. The constructor makes
 * the widgets once; Setup must run before the dialog is shown, since title and message start
 * empty. The tick box writes ConfirmAddItem at each click, so the choice stands even when the
 * dialog is then cancelled.
 */
#include "TdlgConfirmAddItem.h"

#include "Style.h"
#include "TCaptionLabel.h"
#include "TKelButton.h"
#include "TKelPanel.h"
#include "TfrmImageStore.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

TdlgConfirmAddItem::TdlgConfirmAddItem(QWidget* parent) : TKelDialog("", parent) {
  setObjectName("dlgConfirmAddItem");
  Message = new QLabel(Body());
  Message->setObjectName("lbMessage");
  Message->setWordWrap(true);
  Message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  DontShow = new QCheckBox("Click here if you don't want to see this message", Body());
  DontShow->setObjectName("cbDontShowAgain");
  // The tick is the reverse of the flag: ConfirmAddItem true shows an empty box. The flag is read
  // at construction, not by Setup.
  DontShow->setChecked(!ConfirmAddItem);
  auto* again = new TCaptionLabel("again during this Fiscora session", *DontShow, Body());
  again->setObjectName("lbAgain");
  connect(DontShow, &QCheckBox::clicked, this, [](bool ticked) { ConfirmAddItem = !ticked; });

  auto* layout = new QGridLayout(Body());
  layout->setContentsMargins(16, 14, 16, 10);
  layout->setVerticalSpacing(4);
  layout->addWidget(Message, 0, 0, 1, 2);
  layout->setRowMinimumHeight(1, 10);
  layout->addWidget(DontShow, 2, 0, 1, 2);
  layout->addWidget(again, 3, 1);
  // This narrow column indents the second line of the tick box's text, so that it stands under the
  // first line's words and not under the box.
  layout->setColumnMinimumWidth(0, 18);
  // Spare height goes to the message, which keeps the tick box at the bottom.
  layout->setRowStretch(0, 1);

  AddButton("vbOK", TfrmImageStore::Instance().imgOKButton, Accepted);
  Cancel = AddButton("vbCancel", TfrmImageStore::Instance().imgCancelButton, Rejected);
  setFixedWidth(460);
}

void TdlgConfirmAddItem::Setup(const QString& itemKind, const QString& nameWord,
                               bool blankNameMode) {
  ItemKind = itemKind;
  NameWord = nameWord;
  BlankNameMode = blankNameMode;
  const QString& k = ItemKind;
  const QString& w = NameWord;
  const QString title = "Add " + k;
  setWindowTitle(title);
  TitleBar()->SetCaption(title);
  if (BlankNameMode) {
    Message->setText("The current " + k + " has a blank " + w + " - please enter a " + w +
                     ". If you have another " + k +
                     " to be entered, click the OK button, enter the rest of the details for "
                     "this " +
                     k + " and then click on the Add button to create another " + k + "." + "\n\n" +
                     "To view entries already made, use the drop down box and select from the "
                     "list. " +
                     "Note that blank lines in the drop down list represent an entry with a "
                     "blank " +
                     w + " and these should be either completed or deleted.");
  } else {
    Message->setText("Are you sure you want to add another " + k +
                     "? If you do, then press the OK button and enter the new " + w +
                     " in the box provided; otherwise press the Cancel button and just continue "
                     "entering data for the current " +
                     k + " or continue completing the tax document.");
  }
  Cancel->setVisible(!BlankNameMode);
  CentreButtons(BlankNameMode);
  // The two texts differ in length, so the height is fitted again once text and buttons are
  // settled; the width stays at 460.
  adjustSize();
}
