// The warnings and critical messages Qt logs while one lives, for tests that
// a run logs none. They still reach the handler before it.
#pragma once

#include <QStringList>
#include <QtGlobal>

class TQtWarnings {
public:
  TQtWarnings() : Outer(Current), Previous(qInstallMessageHandler(&Record)) { Current = this; }
  ~TQtWarnings() {
    qInstallMessageHandler(Previous);
    Current = Outer;
  }
  TQtWarnings(const TQtWarnings&) = delete;
  TQtWarnings& operator=(const TQtWarnings&) = delete;

  QStringList Logged;

private:
  // The offscreen platform's note that it keeps no size hints is the test
  // platform's, not the program's: a desktop keeps them.
  static void Record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if ((type == QtWarningMsg || type == QtCriticalMsg) &&
        text != "This plugin does not support propagateSizeHints()")
      Current->Logged << text;
    Current->Previous(type, context, text);
  }

  inline static TQtWarnings* Current = nullptr;
  TQtWarnings* Outer;
  QtMessageHandler Previous;
};
