/*
 * Writes images into the stored form and reads them back. storePictures appends the magic, the
 * count, then five 32-bit fields and one zstd frame of raw pixel memory per image.
 * readStoredPictures walks a cursor over the bytes and checks each field before using it. It
 * returns an empty list at the first inconsistency, never the images read so far, and ignores any
 * bytes after the last counted image.
 */
#include "main_window/stored_pictures_qt.h"

#include <zstd.h>

#include <cstring>

namespace obt {
namespace {

constexpr char kMagic[4] = {'O', 'B', 'T', 'P'};

// Appends the four bytes of v as they lie in memory, so their order is the machine's.
void put(QByteArray& out, quint32 v) {
  out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

}  // namespace

QByteArray storePictures(std::span<const QImage> images) {
  QByteArray out(kMagic, sizeof kMagic);
  put(out, static_cast<quint32>(images.size()));
  for (const QImage& img : images) {
    // An empty array lacks even the magic, so readStoredPictures turns it into no images.
    if (img.colorCount() > 0) return {};
    // Sized to zstd's worst case so that one call always fits; only the first size bytes are
    // appended below.
    QByteArray rows(static_cast<qsizetype>(ZSTD_compressBound(img.sizeInBytes())), '\0');
    const std::size_t size =
        ZSTD_compress(rows.data(), rows.size(), img.constBits(), img.sizeInBytes(), 19);
    if (ZSTD_isError(size)) return {};
    put(out, static_cast<quint32>(img.width()));
    put(out, static_cast<quint32>(img.height()));
    put(out, static_cast<quint32>(img.format()));
    put(out, static_cast<quint32>(img.bytesPerLine()));
    put(out, static_cast<quint32>(size));
    out.append(rows.constData(), static_cast<qsizetype>(size));
  }
  return out;
}

std::vector<QImage> readStoredPictures(QByteArrayView bytes) {
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  // Reads one field only if four bytes remain, and advances the cursor only on success.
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
    quint32 width = 0, height = 0, format = 0, bytesPerLine = 0, compressed = 0;
    if (!take(width) || !take(height) || !take(format) || !take(bytesPerLine) || !take(compressed))
      return {};
    // The frame's length is checked against the bytes left before decompression reads them.
    if (width == 0 || height == 0 || format == QImage::Format_Invalid ||
        format >= QImage::NImageFormats || end - p < static_cast<qsizetype>(compressed))
      return {};
    QImage img(static_cast<int>(width), static_cast<int>(height),
               static_cast<QImage::Format>(format));
    // A null image means the allocation failed; a different stride would misplace the stored rows.
    if (img.isNull() || img.bytesPerLine() != static_cast<qsizetype>(bytesPerLine)) return {};
    const std::size_t size = static_cast<std::size_t>(img.sizeInBytes());
    // An error code or a frame of any other length rejects the whole input; a 10×2 Format_RGB32
    // image must yield exactly 80 bytes.
    if (ZSTD_decompress(img.bits(), size, p, compressed) != size) return {};
    p += compressed;
    out.push_back(std::move(img));
  }
  return out;
}

}  // namespace obt
