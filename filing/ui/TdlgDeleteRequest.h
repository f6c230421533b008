// Asks for the correlation identifier of the hand-started poll and delete
// requests. The edit keeps what was typed from one showing to the next.
#pragma once

#include <QDialog>

#include <string>

class QLineEdit;

class TdlgDeleteRequest : public QDialog {
  Q_OBJECT
public:
  explicit TdlgDeleteRequest(QWidget* parent = nullptr);

  // The identifier typed; only one that may be used gets past OK.
  std::string CorrelationID() const;
  void accept() override;

  QLineEdit* Edit1;
};
