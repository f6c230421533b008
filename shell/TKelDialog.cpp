#include "TKelDialog.h"

#include "Style.h"
#include "TKelButton.h"
#include "TKelPanel.h"
#include "TfrmImageStore.h"
#include "platform/qt/TRefusalLine.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int BarHeight = 33;

TKelPanel* Bar(QWidget* parent, const char* name) {
  auto* bar = new TKelPanel(parent);
  bar->setObjectName(name);
  bar->setFixedHeight(BarHeight);
  bar->SetBitMap(TfrmImageStore::Instance().imgMiniCalcTitle);
  return bar;
}

}  // namespace

TKelDialog::TKelDialog(const QString& title, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setWindowTitle(title);
  setFont(ProgramFont());

  Title = Bar(this, "KelPanel2");
  Title->SetCaption(title);
  QFont titleFont = ProgramFont();
  titleFont.setPixelSize(16);
  titleFont.setBold(true);
  Title->setFont(titleFont);
  Title->DropColor = Qt::white;
  Title->DropX = Title->DropY = 1;
  QPalette titleColours = Title->palette();
  titleColours.setColor(QPalette::WindowText, Colour(LabelColour));
  Title->setPalette(titleColours);

  BodyArea = new QWidget(this);
  BodyArea->setObjectName("KelPanel1");
  BodyArea->setAutoFillBackground(true);
  QPalette bodyColours = BodyArea->palette();
  bodyColours.setColor(QPalette::Window, Colour(PageColour));
  bodyColours.setColor(QPalette::WindowText, Colour(LabelColour));
  BodyArea->setPalette(bodyColours);

  Buttons = Bar(this, "KelPanel3");
  ButtonRow = new QHBoxLayout(Buttons);
  ButtonRow->setContentsMargins(8, 3, 8, 3);
  ButtonRow->setSpacing(5);
  ButtonRow->addStretch();
  // Why a box refuses its text, while it does, the width of the dialog above
  // the buttons.
  Refusal = new TRefusalLine(*this, this, TRefusalLine::TShape::Wrapped);
  Refusal->setStyleSheet("color: #b00000; font-weight: bold;");
  Refusal->setAutoFillBackground(true);
  Refusal->setPalette(bodyColours);
  Refusal->setContentsMargins(8, 4, 8, 4);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(0);
  layout->addWidget(Title);
  layout->addWidget(BodyArea, 1);
  layout->addWidget(Refusal);
  layout->addWidget(Buttons);
  // A window's layout keeps to its items' minimum heights, not to the height
  // a wrapped text needs at the window's width, so the lines are counted here.
  // A line that says nothing needs none: a label never given a text has no
  // height for a width (-1).
  connect(Refusal, &TRefusalLine::Said, this, [this, layout] {
    Refusal->setMinimumHeight(Refusal->text().isEmpty()
                                  ? 0
                                  : Refusal->heightForWidth(layout->contentsRect().width()));
  });
  QPalette frame = palette();
  frame.setColor(QPalette::Window, Colour(FrameColour));
  setPalette(frame);
  setAutoFillBackground(true);
}

TKelButton* TKelDialog::AddButton(const char* name, const QImage& glyph, int result) {
  TKelButton* button = AddBarButton(name, glyph);
  connect(button, &TKelButton::clicked, this, [this, result] { done(result); });
  if (!First) First = button;
  return button;
}

TKelButton* TKelDialog::AddBarButton(const char* name, const QImage& glyph) {
  auto* button = new TKelButton(Buttons);
  button->setObjectName(name);
  SetGlyph(*button, glyph, 79, 27);
  ButtonRow->addWidget(button);
  return button;
}

void TKelDialog::CentreButtons(bool centre) {
  // The stretch after the buttons is there only while they stand in the middle.
  const int last = ButtonRow->count() - 1;
  const bool hasTrailing = last > 0 && ButtonRow->itemAt(last)->spacerItem();
  if (centre && !hasTrailing) ButtonRow->addStretch();
  if (!centre && hasTrailing) delete ButtonRow->takeAt(last);
}

void TKelDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A reason shown later makes the dialog taller rather than squeezing it.
  BodyArea->setMinimumSize(BodyArea->size());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = geometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

void TKelDialog::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && First) {
    First->click();
    return;
  }
  QDialog::keyPressEvent(event);
}
