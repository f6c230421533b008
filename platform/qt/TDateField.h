// The date entry field: "dd/mm/yyyy" with the user's date separator. A
// two-digit year is widened from the field's epoch, 1910 on pages and 2000
// in mini-calculators, both on leaving the field and whenever the text is
// read, so a page stored while the field still has the focus stores the
// whole year.
//
// Only the blank picture or a real calendar date is accepted; a field left
// holding anything else is marked with the hint "Not a valid date".
//
// Alt+Down or F4 drops a calendar below the field, 240 wide and 180 high;
// a day chosen there is typed into the field as the user's own edit.
#pragma once

#include "DateText.h"
#include "TPictureField.h"

#include <QColor>
#include <QFont>

class QCalendarWidget;

class TDateField : public TPictureField {
  Q_OBJECT
public:
  explicit TDateField(int epoch = PageDateEpoch, QWidget* parent = nullptr);

  std::string Text() const override;
  QString Refusal() const override;
  int Epoch() const { return DateEpoch; }

  // The calendar's font and text colour, for the owner's styling.
  void SetCalendarLook(const QFont& font, const QColor& text);
  // Shows the calendar on the field's date, or today's when it has none.
  void PopupCalendar();
  QCalendarWidget* Calendar() const { return Popup; }

protected:
  void Tidy() override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void CalendarChose(QDate date);

  int DateEpoch;
  QFont CalendarFont;
  QColor CalendarText = Qt::black;
  QCalendarWidget* Popup = nullptr;  // made when first dropped
};
