#include "main_window/pictures_view.h"

#include <QHash>
#include <QImageReader>

#include "main_window/look_view.h"
#include "main_window/picture_files.h"

namespace obt {
namespace {

// The file to decode for a screen, and the ratio its pixmap lies at.
struct Source {
  QString path;
  qreal ratio;
};

Source sourceFor(std::string_view file, qreal devicePixelRatio) {
  if (devicePixelRatio > 1)
    return {QStringLiteral(":/assets/") + QString::fromStdString(hiDpiFile(file)), kHiDpiScale};
  return {QStringLiteral(":/assets/") + qstr(file), 1};
}

}  // namespace

QPixmap assetPicture(std::string_view file, qreal devicePixelRatio) {
  // Every picture is kept once decoded: there are few, and a repaint must not decode again.
  static QHash<QString, QPixmap> decoded;
  const Source source = sourceFor(file, devicePixelRatio);
  auto it = decoded.find(source.path);
  if (it == decoded.end()) {
    QPixmap pixmap(source.path);
    pixmap.setDevicePixelRatio(source.ratio);
    it = decoded.insert(source.path, pixmap);
  }
  return *it;
}

QIcon assetIcon(std::string_view file, qreal devicePixelRatio) {
  QIcon icon;
  auto addImages = [&icon](const Source& source) {
    QImageReader reader(source.path);
    for (int i = 0; i < reader.imageCount(); ++i) {
      if (!reader.jumpToImage(i)) break;
      QPixmap pixmap = QPixmap::fromImage(reader.read());
      pixmap.setDevicePixelRatio(source.ratio);
      icon.addPixmap(pixmap);
    }
  };
  addImages(sourceFor(file, 1));
  if (devicePixelRatio > 1) addImages(sourceFor(file, devicePixelRatio));
  return icon;
}

}  // namespace obt
