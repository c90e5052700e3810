/*
 * Writes and reads the same form without compression: each image's rows follow its four fields as
 * they lie in memory. readStoredPictures checks every field against the bytes left. Where the rows
 * are 4-byte aligned, the QImage reads them in place. It keeps a heap QByteArray that shares the
 * buffer through Qt's implicit sharing, and its cleanup function deletes that array once the image
 * lets the pixels go. Otherwise the rows are copied into a fresh image.
 */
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
    // sizeInBytes is bytesPerLine times height, the size the reader computes: a 10×2 Format_RGB32
    // image writes 40×2 = 80 bytes.
    out.append(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
  }
  return out;
}

std::vector<QImage> readStoredPictures(const QByteArray& bytes) {
  const char* p = bytes.constData();
  const char* const end = p + bytes.size();
  auto take = [&p, end](quint32& v) {
    if (end - p < static_cast<qsizetype>(sizeof v)) return false;
    std::memcpy(&v, p, sizeof v);
    p += sizeof v;
    return true;
  };
  if (bytes.size() < static_cast<qsizetype>(sizeof kMagic) ||
      std::memcmp(p, kMagic, sizeof kMagic) != 0)
    return {};
  p += sizeof kMagic;
  quint32 count = 0;
  if (!take(count)) return {};
  std::vector<QImage> out;
  for (quint32 i = 0; i < count; ++i) {
    quint32 width = 0, height = 0, format = 0, bytesPerLine = 0;
    if (!take(width) || !take(height) || !take(format) || !take(bytesPerLine)) return {};
    const qsizetype size = static_cast<qsizetype>(bytesPerLine) * height;
    // QImage needs each row to start on a 32-bit boundary, so a stride that is not a multiple of 4
    // is rejected.
    if (width == 0 || height == 0 || format == QImage::Format_Invalid ||
        format >= QImage::NImageFormats || end - p < size || bytesPerLine % 4 != 0)
      return {};
    const auto fmt = static_cast<QImage::Format>(format);
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    QImage img;
    // If the buffer itself is aligned, the first rows sit at offset 24 (magic, count, four
    // fields). Each stride is a multiple of 4 and each header is 16 bytes, so later rows stay
    // aligned too.
    if (reinterpret_cast<quintptr>(p) % 4 == 0) {
      // The pixels where they lie: the image holds on to the bytes until it lets them go.
      img = QImage(
          reinterpret_cast<const uchar*>(p), w, h, bytesPerLine, fmt,
          [](void* held) { delete static_cast<QByteArray*>(held); }, new QByteArray(bytes));
    } else {
      // Rows must start on 4-byte boundaries: a copy.
      img = QImage(w, h, fmt);
      // Copies only when the fresh image has the stored stride; otherwise the check below rejects
      // the input.
      if (!img.isNull() && img.bytesPerLine() == bytesPerLine)
        std::memcpy(img.bits(), p, static_cast<std::size_t>(size));
    }
    if (img.isNull() || img.bytesPerLine() != bytesPerLine) return {};
    // Moves past this image's rows to the next image's fields.
    p += size;
    out.push_back(std::move(img));
  }
  return out;
}

}  // namespace obt
