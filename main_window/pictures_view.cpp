#include "main_window/pictures_view.h"

#include <QHash>
#include <QResource>

#include "main_window/look_view.h"
#include "main_window/picture_files.h"
#include "main_window/stored_pictures_qt.h"

namespace obt {
namespace {

// The resource that holds a file's pixels for a screen, and the ratio its pixmaps lie at.
struct Source {
  QString path;
  qreal ratio;
};

Source sourceFor(std::string_view file, qreal devicePixelRatio) {
  if (devicePixelRatio > 1)
    return {QStringLiteral(":/pixels/") + QString::fromStdString(hiDpiFile(file)), kHiDpiScale};
  return {QStringLiteral(":/pixels/") + qstr(file), 1};
}

// The file's images, each a pixmap at the source's ratio; none if the resource is missing.
std::vector<QPixmap> pixmaps(const Source& source) {
  // Stored as they are (their rows are compressed already): read where they lie.
  const QResource resource(source.path);
  std::vector<QPixmap> out;
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
    return out;
  const QByteArrayView bytes(resource.data(), resource.size());
  for (QImage& image : readStoredPictures(bytes)) {
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(source.ratio);
    out.push_back(std::move(pixmap));
  }
  return out;
}

// What is made of a resource once, kept for every later call: a window made again (the analysis
// window, reopened) shows the very same pixmaps, which Qt would otherwise cache once more.
template <class T, class Make>
const T& keptOnce(QHash<QString, T>& kept, const QString& path, Make make) {
  auto it = kept.find(path);
  if (it == kept.end()) it = kept.insert(path, make());
  return *it;
}

}  // namespace

QPixmap assetPicture(std::string_view file, qreal devicePixelRatio) {
  // There are few pictures, and a repaint must not read one again.
  static QHash<QString, QPixmap> read;
  const Source source = sourceFor(file, devicePixelRatio);
  return keptOnce(read, source.path, [&] {
    const std::vector<QPixmap> images = pixmaps(source);
    return images.empty() ? QPixmap() : images.front();
  });
}

QIcon assetIcon(std::string_view file, qreal devicePixelRatio) {
  static QHash<QString, QIcon> made;
  const Source source = sourceFor(file, devicePixelRatio);
  return keptOnce(made, source.path, [&] {
    QIcon icon;
    for (const QPixmap& pixmap : pixmaps(sourceFor(file, 1))) icon.addPixmap(pixmap);
    if (devicePixelRatio > 1)
      for (const QPixmap& pixmap : pixmaps(source)) icon.addPixmap(pixmap);
    return icon;
  });
}

}  // namespace obt
