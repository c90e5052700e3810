// The fair yardstick of the benchmark: a Qt Widgets window of the main window's size at its place
// that, like the program, draws text: a caption, a field and a button, in Qt's own look and fonts.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Text"));
  window.setGeometry(15, 31, 769, 705);
  QLabel caption(QStringLiteral("Pression dans le système [bar] :"), &window);
  caption.setGeometry(500, 24, 170, 17);
  QLineEdit field(QStringLiteral("0"), &window);
  field.setGeometry(672, 24, 57, 19);
  QPushButton button(QStringLiteral("Vérifier le montage"), &window);
  button.setGeometry(352, 32, 113, 113);
  window.show();
  return QApplication::exec();
}
