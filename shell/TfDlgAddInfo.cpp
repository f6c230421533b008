/*
 * Shows a list of lines as one text to edit and turns the text back into lines. A caller fills the
 * memo with SetLines, runs the dialog and reads Lines if it was accepted; Edited passes on each
 * change of the text in between.
 */
#include "TfDlgAddInfo.h"

#include "Style.h"
#include "TfrmImageStore.h"
#include "platform/qt/QtText.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

QString MemoText(const TStringList& lines) {
  QStringList text;
  for (const std::string& line : lines) text << ToQt(line);
  // Line breaks stand between the lines, not after the last: a and b give a, break, b.
  return text.join('\n');
}

TStringList MemoLines(const QString& text) {
  TStringList lines;
  lines.SetText(FromQt(text));
  return lines;
}

TfDlgAddInfo::TfDlgAddInfo(QWidget* parent) : TKelDialog("Additional Information", parent) {
  setObjectName("DlgAddInfo");
  moAddInfo = new QPlainTextEdit(Body());
  moAddInfo->setObjectName("moAddInfo");
  moAddInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  moAddInfo->setFont(ProgramFont());
  QPalette colours = moAddInfo->palette();
  colours.setColor(QPalette::Base, Colour(PageColour));
  colours.setColor(QPalette::Text, Colour(LabelColour));
  moAddInfo->setPalette(colours);
  connect(moAddInfo, &QPlainTextEdit::textChanged, this, &TfDlgAddInfo::Edited);

  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(moAddInfo);
  AddButton("vbOK", TfrmImageStore::Instance().imgOKButton, Accepted);
  AddButton("vbCancel", TfrmImageStore::Instance().imgCancelButton, Rejected);
  resize(520, 360);
}

void TfDlgAddInfo::SetLines(const TStringList& lines) {
  // setPlainText sends textChanged, which would go out as Edited although the user has typed
  // nothing.
  const QSignalBlocker quiet(moAddInfo);
  moAddInfo->setPlainText(MemoText(lines));
}

TStringList TfDlgAddInfo::Lines() const {
  return MemoLines(moAddInfo->toPlainText());
}
