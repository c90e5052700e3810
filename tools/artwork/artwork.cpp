/*
 * Draws every picture and icon that the design lists, encodes each one, and writes them into one
 * directory together with the desktop theme icons and a Qt resource list. renderAll walks
 * assetFiles() and makes two Assets per file, one at scale 1 and one at kHiDpiScale. encode writes
 * an Asset that has a small image as an icon and every other Asset as a JPEG. writeAll goes
 * through assets, theme PNGs, the scalable SVG and then assets.qrc, and stops at the first error.
 * composite reads back the pictures that writeAll left in that directory.
 */
#include "tools/artwork/artwork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include "check/form4.h"
#include "main_window/form1_design.h"
#include "main_window/picture_files.h"
#include "tools/artwork/jpeg_writer.h"
#include "tools/artwork/pictures.h"

namespace obt::artwork {

namespace {

// The length is passed explicitly because a string_view need not end in a null.
QString qstr(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

std::vector<Asset> renderAll() {
  std::vector<Asset> out;
  for (const AssetFile& f : assetFiles()) {
    for (int scale : {1, kHiDpiScale}) {
      // At scale 1 the Asset keeps the design's file name; at the higher scale it takes
      // hiDpiFile's name.
      Asset a{scale == 1 ? std::string(f.file) : hiDpiFile(f.file), {}, {}};
      // The small image is half the width, so a 32-pixel icon also gets a 16-pixel image. Icons
      // are square, so the width alone gives both sides.
      const int big = f.size.width(), small = big / 2;
      // Only the two window icons get a smallIcon, and that is what makes Asset::icon() true for
      // them.
      if (f.file == kForm1Icon) {
        a.image = form1Icon(big, scale);
        a.smallIcon = form1Icon(small, scale);
      } else if (f.file == kForm4Icon) {
        a.image = form4Icon(big, scale);
        a.smallIcon = form4Icon(small, scale);
      } else {
        a.image = picture(f, scale);
      }
      out.push_back(std::move(a));
    }
  }
  return out;
}

std::vector<std::string> assetFileNames() {
  std::vector<std::string> out;
  for (const AssetFile& f : assetFiles()) {
    out.emplace_back(f.file);
    // This keeps renderAll's order, each file followed by its high-density twin, so the resource
    // list names exactly the files that writeAll writes.
    out.push_back(hiDpiFile(f.file));
  }
  return out;
}

QByteArray encode(const Asset& asset) {
  if (asset.icon()) {
    // The larger image goes first, then the half-size one.
    const std::array images{asset.image, asset.smallIcon};
    return encodeIcon(images);
  }
  return encodeJpeg(asset.image, kJpegQuality, asset.image.format() == QImage::Format_Grayscale8);
}

QByteArray resourceList() {
  QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/assets\">\n";
  for (const std::string& f : assetFileNames())
    qrc += "    <file>" + QByteArray::fromStdString(f) + "</file>\n";
  qrc += "  </qresource>\n</RCC>\n";
  return qrc;
}

std::vector<ThemeIcon> themeIcons() {
  std::vector<ThemeIcon> out;
  for (int n : kThemeIconSizes)
    out.push_back({QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(n).arg(OBTURANCE_APP_ID),
                   launcherIcon(n)});
  return out;
}

QString scalableThemeIconPath() {
  return QStringLiteral("hicolor/scalable/apps/%1.svg").arg(OBTURANCE_APP_ID);
}

QString writeAll(const QString& dir) {
  if (!QDir().mkpath(dir)) return QStringLiteral("cannot create %1").arg(dir);
  auto write = [&dir](const QString& name, const QByteArray& bytes) -> QString {
    QFile file(QDir(dir).filePath(name));
    // An empty encoding counts as a failed encode. The QFile has not been opened at that point, so
    // no empty file is created.
    if (bytes.isEmpty()) return QStringLiteral("cannot encode %1").arg(name);
    // A short write counts as a failure, just as a failed open does.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
      return QStringLiteral("cannot write %1").arg(file.fileName());
    return {};
  };
  for (const Asset& a : renderAll())
    if (QString error = write(qstr(a.file), encode(a)); !error.isEmpty()) return error;
  for (const ThemeIcon& icon : themeIcons()) {
    const QString path = QDir(dir).filePath(icon.path);
    // Each theme size has its own subdirectory, which is created before saving.
    if (!QDir().mkpath(QFileInfo(path).path()) || !icon.image.save(path, "PNG"))
      return QStringLiteral("cannot write %1").arg(path);
  }
  const QString svg = scalableThemeIconPath();
  if (!QDir().mkpath(QFileInfo(QDir(dir).filePath(svg)).path()))
    return QStringLiteral("cannot create %1").arg(QFileInfo(svg).path());
  if (QString error = write(svg, launcherIconSvg()); !error.isEmpty()) return error;
  // The resource list is written last, and its result is writeAll's result.
  return write(QStringLiteral("assets.qrc"), resourceList());
}

QImage composite(const QString& dir, std::span<const Layer> layers) {
  const QRect area = drawingArea();
  QImage out(area.size(), QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter p(&out);
  // After this shift, placeOf's window pixels can be used directly: a picture placed at the
  // drawing area's top-left lands at (0,0) of the output.
  p.translate(-area.topLeft());
  // Layers are painted in span order, so later ones cover earlier ones.
  for (const Layer& l : layers) {
    const QImage img(QDir(dir).filePath(qstr(form1Picture(l.control).file)));
    p.drawImage(placeOf(l.control, l.leftTwips).topLeft(), img);
  }
  return out;
}

}  // namespace obt::artwork
