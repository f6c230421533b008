/*
 * Builds the whole dialog in its constructor: a title and a version, centred one above the other
 * in the body, and one button given the result Accepted.
 */
#include "TAboutBox.h"

#include "Style.h"
#include "TKelLabel.h"
#include "TfrmImageStore.h"

#include <QLabel>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget* parent) : TKelDialog("Fiscora 2001", parent) {
  setObjectName("AboutBox");
  auto* title = new TKelLabel("Fiscora 2001", Body());
  title->setObjectName("lbProductName");
  title->setFont(ProgramFont(20, true));
  title->Transparent = true;
  title->SetDrop(Colour(TitleBarColour), 2, 2);
  auto* version = new QLabel("Version 7.0.1.7", Body());
  version->setObjectName("lbVersion");
  // Constructing the layout with Body() installs it on that widget, so no setLayout call is
  // needed.
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(24, 18, 24, 18);
  layout->setSpacing(10);
  layout->addWidget(title, 0, Qt::AlignHCenter);
  layout->addWidget(version, 0, Qt::AlignHCenter);
  AddButton("vbOK", TfrmImageStore::Instance().imgOKButton, Accepted);
  CentreButtons(true);
  setFixedWidth(340);
}
