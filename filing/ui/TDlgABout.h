// Help, About: the filing program's title and version, and the test server
// when messages go there.
#pragma once

#include <QDialog>

#include <string>

class QLabel;

class TDlgABout : public QDialog {
  Q_OBJECT
public:
  explicit TDlgABout(QWidget* parent = nullptr);

  // The test server line shows only while the test server is used.
  void ShowServer(bool useTestServer, const std::string& endpoint);

  QLabel* lbTestServer;
};
