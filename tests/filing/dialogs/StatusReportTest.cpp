// The list window: a line per status record of the saved list reply, not
// modal, emptied at each new list.
#include "DialogsFixture.h"
#include "filing/ui/TfDataResponse.h"
#include "platform/core/AtomicFile.h"
#include "tests/filing/core/GatewayReplies.h"

#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>

namespace {

class StatusReport : public FilingDialogsTest {
protected:
  std::string SavedReply(const std::string& body) {
    const std::string path = Folder.filePath("DataResponse.xml").toStdString();
    WriteFileAtomically(path, ReplyText(WithBody(Shape("response", "list"), body)));
    return path;
  }
  static TReplyShape WithBody(TReplyShape shape, std::string body) {
    shape.Body = std::move(body);
    return shape;
  }
  TfDataResponse& Window() { return *Main.findChild<TfDataResponse*>("fDataResponse"); }
  QStringList Lines() {
    QStringList lines;
    const QListWidget& list = *Window().chklPendingDocuments;
    for (int i = 0; i < list.count(); ++i) lines << list.item(i)->text();
    return lines;
  }

  QTemporaryDir Folder;
};

const std::string TwoRecords =
    "<StatusReport><SenderID>ANN01</SenderID>"
    "<StatusRecord><Timestamp>2001-05-14T10:23:45</Timestamp><CorrelationID>AB12</CorrelationID>"
    "<Status>SUBMISSION_RESPONSE</Status></StatusRecord>"
    "<StatusRecord><Timestamp>2001-05-15T09:00:00</Timestamp><CorrelationID>CD34</CorrelationID>"
    "<Status>SUBMISSION_ERROR</Status></StatusRecord></StatusReport>";

}  // namespace

TEST_F(StatusReport, ListsEachRecordOfTheSavedReply) {
  struct ReplyCase {
    const char* Name;
    std::string Body;
    QStringList Lines;
  };
  const ReplyCase cases[] = {
      {"two records",
       TwoRecords,
       {"2001-05-14T10:23:45 - AB12 - SUBMISSION_RESPONSE",
        "2001-05-15T09:00:00 - CD34 - SUBMISSION_ERROR"}},
      {"no record", "<StatusReport><SenderID>ANN01</SenderID></StatusReport>", {}},
      {"no report", "<Other><StatusRecord><Status>X</Status></StatusRecord></Other>", {}},
  };
  // One window for the run: each list replaces the one before.
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Dialogs.ShowStatusReport(SavedReply(c.Body));
    EXPECT_EQ(Lines(), c.Lines);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_FALSE(Window().isModal());
  }
}

TEST_F(StatusReport, EachLineHasATwoStateBoxOfItsOwn) {
  Dialogs.ShowStatusReport(SavedReply(TwoRecords));
  const QListWidget& list = *Window().chklPendingDocuments;
  EXPECT_EQ(Window().windowTitle(), "fDataResponse");
  for (int i = 0; i < list.count(); ++i) {
    EXPECT_TRUE(list.item(i)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(list.item(i)->flags() & Qt::ItemIsAutoTristate);
    EXPECT_EQ(list.item(i)->checkState(), Qt::Unchecked);
  }
}

TEST_F(StatusReport, AReplyThatCannotBeReadIsNamedAndListsNothing) {
  Dialogs.ShowStatusReport(SavedReply(TwoRecords));
  const std::string missing = Folder.filePath("gone/DataResponse.xml").toStdString();
  Script.Then<QMessageBox>([&](QMessageBox& box) {
    EXPECT_TRUE(box.text().contains(QString::fromStdString(missing))) << box.text().toStdString();
    box.accept();
  });
  Dialogs.ShowStatusReport(missing);
  EXPECT_TRUE(Lines().isEmpty());
}
