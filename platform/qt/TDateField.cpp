/*
 * Builds a masked date entry on top of the picture field and judges, completes or picks its text.
 * Reading and refusal both work from the shown text and the same epoch. The drop-down calendar is
 * made once, restyled and placed again at each drop, and a chosen day returns through the signal
 * that typing sends, so the edit handling of the base field sees it.
 */
#include "TDateField.h"

#include "QtText.h"
#include "platform/core/DateTime.h"
#include "platform/core/FormatSettings.h"

#include <QCalendarWidget>
#include <QKeyEvent>

namespace {

const QString RefusedHint = "Not a valid date";
constexpr int CalendarWidth = 240;
constexpr int CalendarHeight = 180;

// With '/' as the separator this gives "99/99/9999". It is read when a field is built, so that
// field keeps its mask if the setting changes later.
std::string DatePicture() {
  const char sep = FormatSettings().DateSeparator;
  return std::string("99") + sep + "99" + sep + "9999";
}

}  // namespace

TDateField::TDateField(int epoch, QWidget* parent)
    : TPictureField(DatePicture(), parent), DateEpoch(epoch) {}

std::string TDateField::Text() const {
  return CompleteDateText(Shown(), DateEpoch);
}

QString TDateField::Refusal() const {
  return IsAcceptedDate(Shown(), DateEpoch) ? QString() : RefusedHint;
}

// The owner has not taken the widened year yet.
void TDateField::Tidy() {
  const std::string text = Text();
  // setText sends textChanged but not textEdited, so completing the year does not count as a
  // user's edit.
  if (!text.empty()) setText(ToQt(text));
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
  // The blank picture is accepted too, so emptiness is tested apart before the text is parsed.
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
  // The text is set before the signal goes out, because its listeners read the field. With '/', 5
  // March 2024 becomes "05/03/2024".
  setText(date.toString(QString("dd%1MM%1yyyy").arg(sep)));
  emit textEdited(text());
}
