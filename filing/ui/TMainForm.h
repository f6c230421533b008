// The filing program's one window: the instructions, the file being filed,
// the connection log and the gateway's responses, with the File and Help
// menus. It chooses and loads the document, works it out and hands it to the
// gateway exchange, which writes back to these panes.
#pragma once

#include "FilingDialogs.h"
#include "filing/core/FiledDocument.h"
#include "filing/core/FilingDisplay.h"
#include "filing/core/FilingSettings.h"
#include "filing/core/TXMLObject.h"
#include "platform/qt/TOnFirstUse.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class TFiscora;
class TFilingTransport;
class TGatewayExchange;
class THtmlView;
class TPrintSession;
class TPrompts;
class TTimerHost;

struct TFilingFolders {
  std::string Program;  // the shipped files, only read; ends with "/"
  std::string Cache;  // the session page; ends with "/"
};

// What the window works through: the program's own, or a test's doubles.
struct TFilingPorts {
  TFilingTransport& Transport;
  TTimerHost& Timers;
  TPrompts& Prompts;
  // Made at the first print or print setup: setting up the printer held up
  // the window.
  TOnFirstUse<TPrintSession>& PrintSession;
  // The dialogs are made right after the window, which is their parent.
  std::function<std::unique_ptr<TFilingDialogs>(QWidget* mainWindow)> MakeDialogs;
};

class TMainForm : public QMainWindow, private TFilingDisplay {
  Q_OBJECT
public:
  // noConstants says why the engine has no tax-year constants; "" when it
  // has them. Without them no ".tax" document is filed.
  TMainForm(TFilingFolders folders, TFiscora& engine, std::string noConstants, TFilingPorts ports);
  ~TMainForm() override;

  TGatewayExchange& Exchange() { return *TheExchange; }
  TFilingDialogs& Dialogs() { return *TheDialogs; }
  TFiledDocument& Document() { return TheDocument; }
  const TFilingSettings& Settings() const { return TheSettings; }
  // The chosen ".xml" file held an "IR_SA_Envelope" and a "FullName".
  bool XmlFileLoaded() const { return FileXmlLoaded; }
  // What the about box is told.
  TServerFacts ServerFacts() const;

  // File menu and instruction links.
  void Submittaxdocument1Click();
  void SaveIRresponsetofile1Click();
  void FilePrint();
  void FilePrintSetup();
  void FileExit();
  void HelpAbout();
  void htmlvInstructionsHotSpotClick(const QString& target);
  // The hand-started commands; their item and buttons are never shown.
  void btnManualClick();
  void Button2Click();
  void Requesttoviewsubmitteddocuments1Click();
  void btnSendSubmissionPollClick();

private:
  // TFilingDisplay
  void LogProgress(const std::string& line) override;
  void ClearLog() override;
  void ShowSessionResponse(const TStringList& receiptLines) override;
  void ShowManualReply(const std::string& text) override;
  TReceiptContext ReceiptContext() override;

  void CreatePanes();
  QWidget* CreateDetails();
  void CreateHiddenButtons(QWidget* instructions);
  void CreateMenus();
  template <class F>
  QAction* AddCommand(QMenu* menu, const char* name, const QString& text, const QString& hint,
                      F command);

  void SubmitTaxFile(const QString& path);
  void SubmitXmlFile(const QString& path);
  bool LoadTaxFile(const QString& path);
  void ShowFile(const QString& path, const QString& taxpayer);
  void ClearFile();
  QString LastFolder() const;

  const TFilingFolders Folders;
  TFiscora& Engine;
  const std::string NoConstants;
  TFilingPorts Ports;
  const TFilingSettings TheSettings;
  TFiledDocument TheDocument;
  TXMLObject XmlFile{"xmlfile"};
  bool FileXmlLoaded = false;
  QString LastChosen;  // the last file chosen in Submit
  std::unique_ptr<TFilingDialogs> TheDialogs;
  std::unique_ptr<TGatewayExchange> TheExchange;

  THtmlView* htmlvInstructions = nullptr;
  THtmlView* htmlvResponse = nullptr;
  QLineEdit* edTaxpayer = nullptr;
  QLineEdit* edCurrentFile = nullptr;
  QLineEdit* edDateLastModified = nullptr;
  QPlainTextEdit* memProgress = nullptr;
  QSplitter* Rows = nullptr;  // the panes above and below the horizontal bar
  QSplitter* Columns = nullptr;  // the details beside the connection log
};
