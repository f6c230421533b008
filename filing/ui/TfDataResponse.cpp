#include "TfDataResponse.h"

#include "FilingLook.h"
#include "platform/qt/QtText.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace {

std::string ValueOf(const TXMLObject& record, const char* name) {
  const TXMLObject* element = record.FindByName(name);
  return element ? element->Value : "";
}

// "timestamp - id - status"
QString RecordLine(const TXMLObject& record) {
  return ToQt(ValueOf(record, "Timestamp") + " - " + ValueOf(record, "CorrelationID") + " - " +
              ValueOf(record, "Status"));
}

}  // namespace

TfDataResponse::TfDataResponse(QWidget* parent)
    : QWidget(parent, Qt::Window), chklPendingDocuments(new QListWidget(this)) {
  setObjectName("fDataResponse");
  setWindowTitle("fDataResponse");
  SetFilingLook(*this);
  chklPendingDocuments->setObjectName("chklPendingDocuments");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(chklPendingDocuments);
  resize(480, 300);
}

TfDataResponse::~TfDataResponse() = default;

void TfDataResponse::ShowStatusReport(const std::string& path) {
  chklPendingDocuments->clear();
  Reply = std::make_unique<TXMLObject>("?xml");
  Reply->LoadFromFile(path);
  for (const TXMLObject* record : FindRecords(*Reply, "StatusReport", "StatusRecord")) {
    auto* item = new QListWidgetItem(RecordLine(*record), chklPendingDocuments);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}
