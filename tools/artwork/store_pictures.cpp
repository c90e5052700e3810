// obturance_store_pictures ASSETS OUTDIR FILE...
// Decodes each picture or icon file of ASSETS and writes its images, as pixels, under the same
// name into OUTDIR: the form the program reads from its resources (stored_pictures_qt.h), so
// that it decodes no image file when it starts. Part of the build.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <cstdio>
#include <vector>

#include "main_window/stored_pictures_qt.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: obturance_store_pictures ASSETS OUTDIR FILE...\n");
    return 2;
  }
  const QDir assets(args[1]), out(args[2]);
  if (!QDir().mkpath(out.path())) {
    std::fprintf(stderr, "obturance_store_pictures: cannot create %s\n", qPrintable(out.path()));
    return 1;
  }
  for (qsizetype i = 3; i < args.size(); ++i) {
    const QString file = args[i];
    QImageReader reader(assets.filePath(file));
    std::vector<QImage> images;
    // Every image of an icon, the one image of a picture.
    const int count = std::max(1, reader.imageCount());
    for (int n = 0; n < count; ++n) {
      if (n > 0 && !reader.jumpToImage(n)) break;
      images.push_back(reader.read());
      if (images.back().isNull()) {
        std::fprintf(stderr, "obturance_store_pictures: cannot decode %s: %s\n",
                     qPrintable(assets.filePath(file)), qPrintable(reader.errorString()));
        return 1;
      }
    }
    const QByteArray bytes = obt::storePictures(images);
    QFile stored(out.filePath(file));
    if (bytes.isEmpty() || !stored.open(QIODevice::WriteOnly) ||
        stored.write(bytes) != bytes.size()) {
      std::fprintf(stderr, "obturance_store_pictures: cannot write %s\n",
                   qPrintable(stored.fileName()));
      return 1;
    }
  }
  return 0;
}
