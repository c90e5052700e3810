#pragma once
// Pictures stored as their pixels, so that showing one decodes no image file and loads no image
// plugin: the build decodes every asset once (tools/artwork/store_pictures.cpp) and writes its
// images in this form into the program's resources; the program reads them back as they were.
//
// The form: "OBTP", the number of images, then for each its width, height, QImage format and
// bytes per line (32-bit numbers in the machine's order: the build and the program share it), and
// its rows.
#include <QByteArray>
#include <QImage>
#include <span>
#include <vector>

namespace obt {

// The images in the stored form; empty if one of them has a colour table (none of the assets
// decodes to one).
QByteArray storePictures(std::span<const QImage> images);

// The images of bytes in the stored form; none if the bytes are not in that form. The images
// keep the bytes (shared, not copied) and read their pixels in place.
std::vector<QImage> readStoredPictures(const QByteArray& bytes);

}  // namespace obt
