// The list of documents submitted, as the gateway's list reply gave them: a
// line per status record, each with a tick box that means nothing to the
// rest of the program. Shown beside the main window without waiting.
#pragma once

#include "filing/core/TXMLObject.h"

#include <QWidget>

#include <memory>
#include <string>

class QListWidget;

class TfDataResponse : public QWidget {
  Q_OBJECT
public:
  explicit TfDataResponse(QWidget* parent = nullptr);
  ~TfDataResponse() override;

  // Fills the list from a saved list reply; without a "StatusReport" it
  // stays empty. TInOutError when the file cannot be read, the list emptied.
  void ShowStatusReport(const std::string& path);

  QListWidget* chklPendingDocuments;

private:
  std::unique_ptr<TXMLObject> Reply;  // the last list reply read
};
