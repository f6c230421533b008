// The window of one document inside the main window: the navigator on the
// left, the page of the selected screen on the right. It owns the document
// and its page, keeps the modified flag, loads, saves (keeping what the
// filing program wrote to the file meanwhile) and asks before closing or
// writing over another change on disk, and points the calculation engine at
// its document whenever it becomes the active window.
#pragma once

#include "ScreenFiles.h"
#include "TfEntryForm.h"
#include "model/DiskCopy.h"
#include "model/TTaxDocument.h"
#include "platform/core/TStringList.h"

#include <QMdiSubWindow>

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QScrollArea;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TMainForm;
class TNavigatorSplitter;

class TMDIChild : public QMdiSubWindow, public TPageHost {
  Q_OBJECT
public:
  // A new, empty document under the caption: a path, or "NewTaxDocument" and a number.
  TMDIChild(TMainForm& main, std::string caption, const TNavigatorFiles& navigator);
  ~TMDIChild() override;

  const std::string& Caption() const override { return DocCaption; }
  bool IsNewDocument() const;  // never saved: the caption is no path

  // False, with the message shown, when the file is refused or cannot be
  // read; the window must then not stay bound to the path.
  bool LoadDocument(const std::string& path);
  // False when nothing was saved (cancelled, or the write failed and said
  // why); the document stays modified.
  bool SaveDocument();
  bool SaveDocumentAs();

  void SetModified(bool modified) override;
  // The entry being typed on the page shown, before a route stores the page
  // or leaves it: false, with the user told and the field focused, when a
  // field refuses its text and the route must stop.
  bool SettleEntry();
  // No field of the page shown holds a text it refuses.
  bool MayLeave() const;
  void StoreCurrentPage();
  void ReloadCurrentPage();
  TTaxDocument* FindSpouseDocument() const;

  bool CanPrintPage() const;
  void PrintCurrent();
  void PrintTaxReturnForms();

  // Points the engine at this document and its spouse's, and resets it.
  void AttachEngine();
  // A real change of the active window only; the window left first settles
  // its entry (MayLeave).
  void Activated();
  void Deactivated();

  // Navigator.
  void SelectFirstScreen();
  // False when the page shown refused to be left (SettleEntry).
  bool ShowScreen(int id);
  bool SelectScreen(int id);
  void PostLinkPosition(int position) override;  // as an HTML link asks: selected once events run
  void SelectPosition(int position);    // as a click on that node
  void ShowNavigator(bool visible);
  void GoUp();
  void GoPrevious();
  void GoNext();

  // The review's message lists; true when there is a validation error.
  bool CollectMessages();
  void CollectPartnershipMessages();

  void PopupControlsMenu(const QPoint& globalPos) override;
  void UpdateCommandStates() override;
  TPrompts& Prompts() override;
  THelpViewer& Help() override;
  TPrintSession& PrintSession() override;
  TDlgPrintSelection& PrintSelectionDialog() override;
  TFormIRFormList& FormLayouts() override;
  std::string FormImageFolder() const override;
  std::string CacheFolder() const override;
  std::unique_ptr<TfEntryForm> CreatePage(int screenId, QWidget* parent) override;

  std::unique_ptr<TTaxDocument> Doc;  // gone once a close has gone ahead
  std::unique_ptr<TfEntryForm> CurrentPage;
  bool Modified = false;
  std::string FileName;  // where it was last saved
  int ScreenId = 0;      // of the page shown; also the window's help context
  int RequestedFormPage = -1;
  bool NavigatorVisible = true;
  int NavigatorWidth = 200;
  TIniFile::TKeyValues ScreenMap;
  QTreeWidgetItem* CurrentNode = nullptr;
  QTreeWidgetItem* MessagesNode = nullptr;
  QTreeWidgetItem* PartnershipMessagesNode = nullptr;
  TStringList ReviewMessages;
  TStringList PartnershipReviewMessages;

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void BuildWindow();
  void BuildNavigator(const std::vector<TNavigatorNode>& nodes);
  void SetCaption(std::string caption);
  bool WriteDocument(const std::string& path);
  bool MayWriteOver(const std::string& path);
  bool QueryClose();
  void Release();

  void TreeView1Change(QTreeWidgetItem* node);
  void SelectNode(QTreeWidgetItem* node);
  void MarkSelected(QTreeWidgetItem* node);
  bool LookUpScreenId(const QString& caption, int& id) const;
  QTreeWidgetItem* NodeOfScreen(int id) const;  // the first node showing it
  void ShowTitle(QTreeWidgetItem* node);
  int Position(QTreeWidgetItem* node) const;
  void ShowNodeImage(QTreeWidgetItem* node);

  TMainForm& Main;
  std::string DocCaption;
  std::vector<QTreeWidgetItem*> Nodes;  // in navigator order
  TNavigatorSplitter* Splitter = nullptr;
  QTreeWidget* Tree = nullptr;
  QLabel* ScreenTitle = nullptr;
  QToolButton* UpButton = nullptr;
  QToolButton* PrevButton = nullptr;
  QToolButton* NextButton = nullptr;
  QScrollArea* PagePanel = nullptr;
  TDiskCopy DiskCopy;  // the file as this window last read or wrote it
};
