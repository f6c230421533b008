// The frame of the shared dialogs: borderless, centred on the screen, a title
// bar and a button bar painted with the title image around a cream body.
#pragma once

#include <QDialog>

class QBoxLayout;
class QImage;
class TKelButton;
class TKelPanel;
class TRefusalLine;

class TKelDialog : public QDialog {
  Q_OBJECT
public:
  TKelDialog(const QString& title, QWidget* parent);

  QWidget* Body() const { return BodyArea; }
  TKelPanel* TitleBar() const { return Title; }
  // A picture button on the button bar that ends the dialog with the result.
  TKelButton* AddButton(const char* name, const QImage& glyph, int result);
  // A picture button on the button bar whose owner says what it does.
  TKelButton* AddBarButton(const char* name, const QImage& glyph);
  // Buttons in the middle of the bar rather than at its right.
  void CentreButtons(bool centre);

protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  TKelPanel* Title = nullptr;
  TKelPanel* Buttons = nullptr;
  QWidget* BodyArea = nullptr;
  TRefusalLine* Refusal = nullptr;
  QBoxLayout* ButtonRow = nullptr;
  TKelButton* First = nullptr;  // Enter presses it
};
