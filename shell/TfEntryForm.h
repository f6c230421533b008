// The base of every page a document window shows. The window drives a page
// through four hooks: LoadPage copies model fields into the controls,
// SavePage copies them back, CommitItemName stores a list page's typed item
// name, and PrintPage prints it. Every edit reaches the window through
// SetModified.
#pragma once

#include <QWidget>

class TTaxDocument;

// What a page asks of the document window that holds it.
class TPageHost {
public:
  virtual void SetModified(bool modified) = 0;
  virtual void PopupControlsMenu(const QPoint& globalPos) = 0;

protected:
  ~TPageHost() = default;
};

class TfEntryForm : public QWidget {
  Q_OBJECT
public:
  TfEntryForm(TTaxDocument& doc, TPageHost& host, QWidget* parent);

  virtual void SetModified(bool modified) { Host.SetModified(modified); }
  virtual void LoadPage() {}
  virtual void SavePage() {}
  virtual void CommitItemName() {}
  virtual void PrintPage() {}

  TTaxDocument& Doc;  // the window's document; the window outlives its page

protected:
  TPageHost& Host;
};
