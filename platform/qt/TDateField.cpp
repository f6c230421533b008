#include "TDateField.h"

#include "platform/core/DateTime.h"
#include "platform/core/FormatSettings.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>

namespace {

const QString RefusedHint = "Not a valid date";
constexpr int CalendarWidth = 240;
constexpr int CalendarHeight = 180;

const QString RefusedLook = "TDateField { border: 1px solid #d00000; }";

std::string DatePicture() {
  const char sep = FormatSettings().DateSeparator;
  return std::string("99") + sep + "99" + sep + "9999";
}

}  // namespace

TDateField::TDateField(int epoch, QWidget* parent)
    : TPictureField(DatePicture(), parent), DateEpoch(epoch) {
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (IsAccepted()) emit DateEdited();
  });
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (Marked && IsAccepted()) Mark(false);
  });
}

std::string TDateField::Text() const {
  return CompleteDateText(Shown(), DateEpoch);
}

bool TDateField::IsAccepted() const {
  return IsAcceptedDate(Shown(), DateEpoch);
}

// A pop-up menu over the field is no leaving.
void TDateField::focusOutEvent(QFocusEvent* event) {
  TPictureField::focusOutEvent(event);
  if (event->reason() == Qt::PopupFocusReason) return;
  if (!IsAccepted()) {
    Mark(true);
    return;
  }
  const std::string text = Text();
  if (!text.empty()) SetText(text);
}

void TDateField::Mark(bool refused) {
  if (refused == Marked) return;
  Marked = refused;
  if (refused) OwnHint = toolTip();
  setToolTip(refused ? RefusedHint : OwnHint);
  setStyleSheet(refused ? RefusedLook : QString());
}

void TDateField::SetCalendarLook(const QFont& font, const QColor& text) {
  CalendarFont = font;
  CalendarText = text;
}

void TDateField::keyPressEvent(QKeyEvent* event) {
  const bool drop = event->key() == Qt::Key_F4 ||
                    (event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier);
  if (drop && isEnabled() && !isReadOnly()) {
    PopupCalendar();
    return;
  }
  TPictureField::keyPressEvent(event);
}

void TDateField::PopupCalendar() {
  if (!Popup) {
    Popup = new QCalendarWidget(this);
    Popup->setWindowFlags(Qt::Popup);
    Popup->setObjectName("Calendar");
    connect(Popup, &QCalendarWidget::clicked, this, &TDateField::CalendarChose);
    connect(Popup, &QCalendarWidget::activated, this, &TDateField::CalendarChose);
  }
  Popup->setFont(CalendarFont.family().isEmpty() ? font() : CalendarFont);
  QPalette colours = Popup->palette();
  colours.setColor(QPalette::Text, CalendarText);
  colours.setColor(QPalette::WindowText, CalendarText);
  Popup->setPalette(colours);
  Popup->setFixedSize(CalendarWidth, CalendarHeight);
  TDate shown = 0;
  const std::string text = Text();
  if (IsAccepted() && !text.empty() && TryStrToDate(text, shown)) {
    const TYmd day = DecodeDate(shown);
    Popup->setSelectedDate(QDate(day.Year, day.Month, day.Day));
  } else {
    Popup->setSelectedDate(QDate::currentDate());
  }
  Popup->move(mapToGlobal(QPoint(0, height())));
  Popup->show();
}

// The chosen day reads as if the user had typed it.
void TDateField::CalendarChose(QDate date) {
  Popup->hide();
  const char sep = FormatSettings().DateSeparator;
  const QString text = date.toString(QString("dd%1MM%1yyyy").arg(sep));
  SetText(text.toStdString());
  emit textEdited(this->text());
}
