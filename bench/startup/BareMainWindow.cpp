// The start-up benchmark's baseline: a bare main window of the programs' own
// size, shown, and the event loop.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.resize(800, 600);
  window.show();
  return QApplication::exec();
}
