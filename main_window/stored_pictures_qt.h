#pragma once
// Pictures stored as their pixels, so that showing one decodes no image file and loads no image
// plugin: the build decodes every asset once (tools/artwork/store_pictures.cpp) and writes its
// images in this form into the program's resources; the program reads them back as they were.
//
// The form: "OBTP", the number of images, then for each its width, height, QImage format, bytes
// per line and the size of its rows compressed (32-bit numbers in the machine's order: the build
// and the program share it), then those rows as one zstd frame. Each image is decompressed
// straight into the memory it is shown from: a picture is held once, never twice.
#include <QByteArray>
#include <QImage>
#include <span>
#include <vector>

namespace obt {

// The images in the stored form; empty if one of them has a colour table (none of the assets
// decodes to one).
QByteArray storePictures(std::span<const QImage> images);

// The images of bytes in the stored form, each owning its pixels; none if the bytes are not in
// that form.
std::vector<QImage> readStoredPictures(QByteArrayView bytes);

}  // namespace obt
