// The standard dialogs belong to the asker's window, not to the asker: a
// page's own style sheet must not dress the boxes and file lists it opens.
#include "QtApplication.h"
#include "platform/qt/TPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Runs ask, and when its dialog is up notes who owns it and closes it.
QWidget* OwnerOfTheDialogOf(const std::function<void()>& ask) {
  QWidget* owner = nullptr;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      owner = dialog->parentWidget();
      dialog->close();
    }
  });
  poll.start(0);
  ask();
  return owner;
}

}  // namespace

TEST_F(QtTest, DialogsAskedFromAStyledPageBelongToItsWindow) {
  QWidget window;
  auto* page = new QWidget(&window);
  page->setStyleSheet("QWidget { background: #DCD6AD; }");
  (new QVBoxLayout(&window))->addWidget(page);
  window.show();

  TDialogPrompts prompts;
  EXPECT_EQ(OwnerOfTheDialogOf([&] { prompts.Notice(page, "Saved."); }), &window);
  EXPECT_EQ(OwnerOfTheDialogOf([&] { prompts.Ask(page, "Save?", true); }), &window);
  EXPECT_EQ(OwnerOfTheDialogOf([&] {
              prompts.SaveFileName(page, {"Print to a PDF file", "PDF files (*.pdf)", "pdf", {}, {}});
            }),
            &window);
  EXPECT_EQ(DialogOwner(nullptr), nullptr);
}
