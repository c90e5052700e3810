#pragma once
// Baseline JPEG, every pixel's colour kept (no chroma subsampling).
#include <QByteArray>
#include <QImage>

namespace obt::artwork {

// The picture as a JFIF file at the given quality (1 to 100), in colour or greyscale.
QByteArray encodeJpeg(const QImage& image, int quality, bool greyscale);

}  // namespace obt::artwork
