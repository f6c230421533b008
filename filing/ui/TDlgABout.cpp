#include "TDlgABout.h"

#include "FilingLook.h"
#include "platform/qt/QtText.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QVBoxLayout>

TDlgABout::TDlgABout(QWidget* parent) : QDialog(parent), lbTestServer(new QLabel(this)) {
  setObjectName("DlgABout");
  setWindowTitle("About " + FilingProgramTitle);
  SetFilingLook(*this);

  auto* title = new QLabel(FilingProgramTitle, this);
  title->setObjectName("lbProductName");
  QFont titleFont = font();
  titleFont.setPointSize(16);
  titleFont.setBold(true);
  title->setFont(titleFont);
  auto* shadow = new QGraphicsDropShadowEffect(title);
  shadow->setColor(QColor(192, 192, 192));
  shadow->setOffset(2, 2);
  shadow->setBlurRadius(0);
  title->setGraphicsEffect(shadow);

  auto* version = new QLabel("Version 2.3 Government Gateway", this);
  version->setObjectName("lbVersion");
  lbTestServer->setObjectName("lbTestServer");
  lbTestServer->setTextFormat(Qt::PlainText);  // the address is read from a file
  lbTestServer->setAlignment(Qt::AlignHCenter);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 18, 24, 12);
  layout->setSpacing(10);
  layout->addWidget(title, 0, Qt::AlignHCenter);
  layout->addWidget(version, 0, Qt::AlignHCenter);
  layout->addWidget(lbTestServer);
  AddOKCancel(*this, *layout, "vbOK", "vbCancel");
  layout->setSizeConstraint(QLayout::SetFixedSize);
  ShowServer(false, {});
}

void TDlgABout::ShowServer(bool useTestServer, const std::string& endpoint) {
  lbTestServer->setText(useTestServer ? "Using test server " + ToQt(endpoint) : QString());
  lbTestServer->setVisible(useTestServer);
}
