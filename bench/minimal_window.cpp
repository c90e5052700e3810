// The yardstick of the benchmark: the least a Qt Widgets program can do to put up a window of the
// main window's size at its place.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  window.setGeometry(15, 31, 769, 705);
  window.show();
  return QApplication::exec();
}
