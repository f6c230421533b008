#include "TMainForm.h"

#include "FilingLook.h"
#include "InstructionsPage.h"
#include "filing/core/GatewayExchange.h"
#include "filing/core/Receipts.h"
#include "filing/core/SA100.h"
#include "platform/core/DateTime.h"
#include "platform/core/TIniFile.h"
#include "platform/qt/QtText.h"
#include "platform/qt/THtmlView.h"

#include <QColor>
#include <QDateTime>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include <tuple>

namespace {

constexpr int InstructionsHeight = 250;
// Where the bars stand at first. As the window is resized they stay, and the
// log and the response take the room; at the default size the log is wide
// and tall enough to show the settings' lines whole.
constexpr int RowsBar = 420;  // the horizontal bar, from the top of the instructions
constexpr int ColumnsBar = 400;  // the vertical bar, from the left

const QString WindowStyle =
    "QMainWindow, QMenuBar, QMenu { font-family: Verdana; font-size: 9pt; color: navy; }"
    "QSplitter::handle { background: #C0DCC0; }"
    "QLabel#PaneHeader { font-weight: bold; color: navy; background: #DCD6AD; padding: 2px; }"
    "QLineEdit[readOnly=\"true\"] { color: maroon; font-weight: bold; background: white; }";

// A pane: its bold heading over what it holds, on its own background.
QWidget* Pane(const QString& heading, QWidget* body, const char* background) {
  auto* pane = new QWidget;
  pane->setAutoFillBackground(true);
  QPalette palette = pane->palette();
  palette.setColor(QPalette::Window, QColor(background));
  pane->setPalette(palette);
  auto* header = new QLabel(heading);
  header->setObjectName("PaneHeader");
  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(header);
  layout->addWidget(body, 1);
  return pane;
}

// The date in the user's short format, then the time.
QString DateTimeText(const QDateTime& when) {
  const QDate day = when.date();
  return ToQt(DateToStr(EncodeDate(day.year(), day.month(), day.day()))) + " " +
         when.time().toString("hh:mm:ss");
}

}  // namespace

TMainForm::TMainForm(TFilingFolders folders, TFiscora& engine, std::string noConstants,
                     TFilingPorts ports)
    : Folders(std::move(folders)), Engine(engine), NoConstants(std::move(noConstants)),
      Ports(std::move(ports)),
      TheSettings(ReadFilingSettings(TIniFile(Folders.Program + FilingSettingsFileName))) {
  setWindowTitle(FilingProgramTitle);
  setStyleSheet(WindowStyle);
  CreatePanes();
  CreateMenus();
  resize(800, 600);
  if (const QScreen* screen = this->screen())
    move(screen->availableGeometry().center() - rect().center());

  TheDialogs = Ports.MakeDialogs(this);
  TheExchange = std::make_unique<TGatewayExchange>(
      TheSettings,
      TGatewayExchange::TPorts{Ports.Transport, Ports.Timers, *TheDialogs, *this, TheDocument});
  TheExchange->SessionPagePath = Folders.Cache + SessionPageFileName;
  TheExchange->AddReturnBody = [this](TXMLObject& body, const TLogin& login) {
    AddSA100(body, TheDocument.Document(), Engine,
             {login.UserID, login.TestOnly, TheSettings.SchemaNamespace}, *TheDialogs);
  };
  for (const std::string& problem : TheSettings.Problems) LogProgress(problem);
}

TMainForm::~TMainForm() = default;

TServerFacts TMainForm::ServerFacts() const {
  return {TheSettings.UseTestServer, TheExchange->Endpoint()};
}

// Layout -------------------------------------------------------------------------

void TMainForm::CreatePanes() {
  htmlvInstructions = new THtmlView;
  htmlvInstructions->setObjectName("htmlvInstructions");
  htmlvInstructions->setHtml(InstructionsHtml());
  connect(htmlvInstructions, &THtmlView::LinkClicked, this,
          [this](const QString& target) { htmlvInstructionsHotSpotClick(target); });
  QWidget* instructions = Pane("Instructions", htmlvInstructions, "#FFFFF8");
  instructions->setFixedHeight(InstructionsHeight);
  CreateHiddenButtons(instructions);

  memProgress = new QPlainTextEdit;
  memProgress->setObjectName("memProgress");
  memProgress->setReadOnly(true);
  memProgress->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  Columns = new QSplitter(Qt::Horizontal);
  Columns->setHandleWidth(3);
  Columns->addWidget(Pane("Details of file to be submitted", CreateDetails(), "#FFFFF8"));
  Columns->addWidget(Pane("Connection progress", memProgress, "#FFFFF8"));
  Columns->setStretchFactor(0, 0);
  Columns->setStretchFactor(1, 1);
  Columns->setSizes({ColumnsBar, 1});

  htmlvResponse = new THtmlView;
  htmlvResponse->setObjectName("htmlvResponse");
  Rows = new QSplitter(Qt::Vertical);
  Rows->setHandleWidth(3);
  Rows->addWidget(Columns);
  Rows->addWidget(Pane("Response from Inland Revenue", htmlvResponse, "#FFFFF0"));
  Rows->setStretchFactor(0, 0);
  Rows->setStretchFactor(1, 1);
  Rows->setSizes({RowsBar - InstructionsHeight, 1});

  auto* centre = new QWidget;
  auto* layout = new QVBoxLayout(centre);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(instructions);
  layout->addWidget(Rows, 1);
  setCentralWidget(centre);
}

QWidget* TMainForm::CreateDetails() {
  auto* details = new QWidget;
  auto* form = new QFormLayout(details);
  for (auto [field, name, label] :
       {std::tuple{&edTaxpayer, "edTaxpayer", "Taxpayer"},
        std::tuple{&edCurrentFile, "edCurrentFile", "Current file"},
        std::tuple{&edDateLastModified, "edDateLastModified", "Date last modified"}}) {
    *field = new QLineEdit;
    (*field)->setObjectName(name);
    (*field)->setReadOnly(true);
    form->addRow(label, *field);
  }
  return details;
}

// Built and wired as the hand-started commands are, and never shown.
void TMainForm::CreateHiddenButtons(QWidget* instructions) {
  auto* row = new QHBoxLayout;
  for (auto [name, text, command] :
       {std::tuple{"Button2", "Delete request", &TMainForm::Button2Click},
        std::tuple{"btnSendDataRequest", "Send data request",
                   &TMainForm::Requesttoviewsubmitteddocuments1Click},
        std::tuple{"btnSendSubmissionPoll", "Send submission poll",
                   &TMainForm::btnSendSubmissionPollClick}}) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->hide();
    connect(button, &QPushButton::clicked, this, command);
    row->addWidget(button);
  }
  static_cast<QVBoxLayout*>(instructions->layout())->addLayout(row);
}

template <class F>
QAction* TMainForm::AddCommand(QMenu* menu, const char* name, const QString& text,
                               const QString& hint, F command) {
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  action->setStatusTip(hint);
  connect(action, &QAction::triggered, this, command);
  return action;
}

void TMainForm::CreateMenus() {
  QMenu* file = menuBar()->addMenu("&File");
  AddCommand(file, "actSubmit", "&Submit tax document", "", &TMainForm::Submittaxdocument1Click);
  AddCommand(file, "actManual", "Manually send messages", "", &TMainForm::btnManualClick)
      ->setVisible(false);
  AddCommand(file, "actSaveResponse", "Sa&ve session response...", "",
             &TMainForm::SaveIRresponsetofile1Click);
  AddCommand(file, "actFilePrint", "&Print session response...", "Print Inland Revenue response",
             &TMainForm::FilePrint);
  AddCommand(file, "actFilePrintSetup", "P&rint Setup...", "Change printer setup",
             &TMainForm::FilePrintSetup);
  AddCommand(file, "actFileExit", "E&xit", "Exit this application", &TMainForm::FileExit);
  QMenu* help = menuBar()->addMenu("&Help");
  AddCommand(help, "actHelpAbout", "&About...", "Show program information", &TMainForm::HelpAbout);
  statusBar();  // where the hints show
}

// The panes as the exchange writes to them --------------------------------------------

void TMainForm::LogProgress(const std::string& line) {
  memProgress->appendPlainText(QString::fromStdString(line));
}

void TMainForm::ClearLog() {
  memProgress->clear();
}

void TMainForm::ShowSessionResponse(const TStringList& receiptLines) {
  htmlvResponse->setHtml(ToQt(SessionPageText(receiptLines)));
}

void TMainForm::ShowManualReply(const std::string& text) {
  TheDialogs->ShowManualReply(text);
}

TReceiptContext TMainForm::ReceiptContext() {
  TReceiptContext context;
  context.CurrentFile = FromQt(edCurrentFile->text());
  context.Taxpayer = FromQt(edTaxpayer->text());
  context.Now = FromQt(DateTimeText(QDateTime::currentDateTime()));
  return context;
}

// The details pane -------------------------------------------------------------------

void TMainForm::ShowFile(const QString& path, const QString& taxpayer) {
  edTaxpayer->setText(taxpayer);
  edCurrentFile->setText(path);
  edDateLastModified->setText(DateTimeText(QFileInfo(path).lastModified()));
}

void TMainForm::ClearFile() {
  for (QLineEdit* field : {edTaxpayer, edCurrentFile, edDateLastModified}) field->clear();
}
