#include "main_window/stored_pictures_view.h"

#include <cstring>

namespace obt {
namespace {

constexpr char kMagic[4] = {'O', 'B', 'T', 'P'};

void put(QByteArray& out, quint32 v) {
  out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

}  // namespace

QByteArray storePictures(std::span<const QImage> images) {
  QByteArray out(kMagic, sizeof kMagic);
  put(out, static_cast<quint32>(images.size()));
  for (const QImage& img : images) {
    if (img.colorCount() > 0) return {};
    put(out, static_cast<quint32>(img.width()));
    put(out, static_cast<quint32>(img.height()));
    put(out, static_cast<quint32>(img.format()));
    put(out, static_cast<quint32>(img.bytesPerLine()));
    out.append(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
  }
  return out;
}

std::vector<QImage> readStoredPictures(QByteArrayView bytes) {
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  auto take = [&p, end](quint32& v) {
    if (end - p < static_cast<qsizetype>(sizeof v)) return false;
    std::memcpy(&v, p, sizeof v);
    p += sizeof v;
    return true;
  };
  quint32 count = 0;
  if (bytes.size() < static_cast<qsizetype>(sizeof kMagic) ||
      std::memcmp(p, kMagic, sizeof kMagic) != 0)
    return {};
  p += sizeof kMagic;
  if (!take(count)) return {};
  std::vector<QImage> out;
  for (quint32 i = 0; i < count; ++i) {
    quint32 width = 0, height = 0, format = 0, bytesPerLine = 0;
    if (!take(width) || !take(height) || !take(format) || !take(bytesPerLine)) return {};
    const qsizetype size = static_cast<qsizetype>(bytesPerLine) * height;
    if (format == QImage::Format_Invalid || format >= QImage::NImageFormats || end - p < size)
      return {};
    QImage img(static_cast<int>(width), static_cast<int>(height),
               static_cast<QImage::Format>(format));
    if (img.isNull() || img.bytesPerLine() != bytesPerLine) return {};
    std::memcpy(img.bits(), p, static_cast<std::size_t>(size));
    p += size;
    out.push_back(std::move(img));
  }
  return out;
}

}  // namespace obt
