// A baseline JPEG writer with full-resolution colour (4:4:4). Qt's writer halves the colour's
// resolution, which smears colour into the drawings' 1-pixel outlines and thin coloured rows;
// this one keeps every pixel's colour, so the outlines stay crisp. Standard tables throughout.
#include "tools/artwork/jpeg_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace obt::artwork {

namespace {

// For each position in coded order, the row-major index of the coefficient that goes there.
// Position 2 holds natural index 8, row 1 column 0. `encodeBlock` reads coefficients in this
// order, and `quantisationTables` writes table entries in it.
constexpr std::array<int, 64> kZigzag{
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// Kept in natural row-major order and scaled by `scaled` before use; coefficient (0,0) is divided
// by the first entry.
constexpr std::array<int, 64> kLuminanceQuant{
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};

constexpr std::array<int, 64> kChrominanceQuant{
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// `counts` and `symbols` together describe a canonical code. The counts must add up to
// `symbols.size()`, because `codes` reads the symbols in order, shortest code first.
struct HuffmanSpec {
  std::array<std::uint8_t, 16> counts;  // codes of each length, 1 to 16 bits
  std::vector<std::uint8_t> symbols;
};

// DC symbols are the size categories 0 to 11 that `magnitude` gives for the difference between
// successive DC values.
const HuffmanSpec kDcLuminance{{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
                               {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
const HuffmanSpec kDcChrominance{{0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0},
                                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
// Each AC symbol is a zero run in its high nibble and a size in its low one. `encodeBlock` uses
// 0x00 as end of block and 0xF0 for sixteen zeros.
const HuffmanSpec kAcLuminance{
    {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d},
    {0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61,
     0x07, 0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52,
     0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25,
     0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45,
     0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64,
     0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83,
     0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99,
     0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6,
     0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3,
     0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8,
     0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa}};
const HuffmanSpec kAcChrominance{
    {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77},
    {0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61,
     0x71, 0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33,
     0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18,
     0x19, 0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44,
     0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63,
     0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a,
     0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97,
     0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4,
     0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca,
     0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7,
     0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa}};

// `bits` is right-aligned in `length` bits. A symbol that no table lists keeps length 0, so
// `BitWriter::put` writes nothing for it.
struct Code {
  std::uint16_t bits = 0;
  int length = 0;
};

// Canonical codes: shortest first, counting up within a length.
std::array<Code, 256> codes(const HuffmanSpec& table) {
  std::array<Code, 256> out{};
  std::uint16_t code = 0;
  std::size_t k = 0;
  for (int length = 1; length <= 16; ++length) {
    for (int i = 0; i < table.counts[static_cast<std::size_t>(length - 1)]; ++i)
      out[table.symbols[k++]] = {code++, length};
    code = static_cast<std::uint16_t>(code << 1);
  }
  return out;
}

std::array<int, 64> scaled(const std::array<int, 64>& base, int quality) {
  // Quality 75 gives scale 50, so entry 16 becomes (800 + 50) / 100 = 8. Quality 100 gives scale
  // 0, so every entry clamps to 1. The upper clamp keeps each entry in the one byte that
  // `quantisationTables` writes.
  const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
  std::array<int, 64> out{};
  for (std::size_t i = 0; i < 64; ++i) out[i] = std::clamp((base[i] * scale + 50) / 100, 1, 255);
  return out;
}

// Packs bits most significant first into `byte_`. Each full byte goes to `out_` at once, so
// `finish` must run before any marker is appended after the scan.
class BitWriter {
 public:
  explicit BitWriter(QByteArray& out) : out_(out) {}
  void put(std::uint32_t bits, int length) {
    for (int i = length - 1; i >= 0; --i) {
      byte_ = static_cast<std::uint8_t>((byte_ << 1) | ((bits >> i) & 1u));
      if (++filled_ == 8) flush();
    }
  }
  void code(const Code& c) { put(c.bits, c.length); }
  void finish() {
    while (filled_ != 0) put(1, 1);  // pad with ones
  }

 private:
  void flush() {
    out_.append(static_cast<char>(byte_));
    // A 0xFF data byte is followed by a zero so that a decoder does not read it as a marker.
    if (byte_ == 0xFF) out_.append('\0');  // stuffing
    byte_ = 0;
    filled_ = 0;
  }
  QByteArray& out_;
  std::uint8_t byte_ = 0;
  int filled_ = 0;
};

// JPEG stores its numbers most significant byte first.
void put16(QByteArray& out, int v) {
  out.append(static_cast<char>((v >> 8) & 0xFF));
  out.append(static_cast<char>(v & 0xFF));
}

void marker(QByteArray& out, int m) {
  out.append(static_cast<char>(0xFF));
  out.append(static_cast<char>(m));
}

// Size category and low bits of a coefficient, as the entropy coder writes them.
std::pair<int, std::uint32_t> magnitude(int v) {
  // `size` is the bit length of |v|: 5 gives 3, and 0 gives 0 with no bits at all. A negative
  // value is stored as v + 2^size − 1. For -3 that is 0, written "00", while 3 is written "11".
  int size = 0;
  for (int a = std::abs(v); a != 0; a >>= 1) ++size;
  const std::uint32_t bits = static_cast<std::uint32_t>(v >= 0 ? v : v + (1 << size) - 1);
  return {size, bits};
}

// `previousDc` holds the last quantised DC value of this component, starting at 0. Each block
// codes only its difference from it, so blocks must be coded in scan order.
struct Component {
  const std::array<int, 64>* quant;
  const std::array<Code, 256>* dc;
  const std::array<Code, 256>* ac;
  int previousDc = 0;
};

class Dct {
 public:
  // Orthonormal basis: the row for u = 0 has weight √(1/8) and every other row 1/2. This lets a
  // flat block of value a give a DC of 8a and no AC terms.
  Dct() {
    for (int u = 0; u < 8; ++u)
      for (int x = 0; x < 8; ++x)
        c_[u][x] =
            (u == 0 ? std::sqrt(0.125) : 0.5) * std::cos((2 * x + 1) * u * std::numbers::pi / 16);
  }
  // Forward transform of a level-shifted block, in natural order.
  std::array<double, 64> operator()(const std::array<double, 64>& f) const {
    // Separable transform: first along each row (x to u), then down each column (y to v). The
    // result is stored row-major by vertical frequency v.
    std::array<double, 64> rows{}, out{};
    for (int y = 0; y < 8; ++y)
      for (int u = 0; u < 8; ++u) {
        double s = 0;
        for (int x = 0; x < 8; ++x) s += c_[u][x] * f[static_cast<std::size_t>(y * 8 + x)];
        rows[static_cast<std::size_t>(y * 8 + u)] = s;
      }
    for (int u = 0; u < 8; ++u)
      for (int v = 0; v < 8; ++v) {
        double s = 0;
        for (int y = 0; y < 8; ++y) s += c_[v][y] * rows[static_cast<std::size_t>(y * 8 + u)];
        out[static_cast<std::size_t>(v * 8 + u)] = s;
      }
    return out;
  }

 private:
  double c_[8][8];
};

// Quantises in zigzag order, writes the DC difference, then writes the AC run lengths. A run of 20
// zeros followed by 5 gives one 0xF0, which leaves a run of 4, then symbol 0x43 and the bits
// "101". Zeros at the block's end never produce 0xF0; the single end-of-block code covers them. If
// coefficient 63 is nonzero, no end-of-block code is written.
void encodeBlock(BitWriter& w, const Dct& dct, const std::array<double, 64>& samples,
                 Component& c) {
  const std::array<double, 64> f = dct(samples);
  std::array<int, 64> q{};
  for (std::size_t i = 0; i < 64; ++i) {
    const std::size_t natural = static_cast<std::size_t>(kZigzag[i]);
    q[i] = static_cast<int>(std::lround(f[natural] / (*c.quant)[natural]));
  }
  const auto [dcSize, dcBits] = magnitude(q[0] - c.previousDc);
  c.previousDc = q[0];
  w.code((*c.dc)[static_cast<std::size_t>(dcSize)]);
  w.put(dcBits, dcSize);
  int run = 0;
  for (std::size_t i = 1; i < 64; ++i) {
    if (q[i] == 0) {
      ++run;
      continue;
    }
    while (run > 15) {
      w.code((*c.ac)[0xF0]);
      run -= 16;
    }
    const auto [size, bits] = magnitude(q[i]);
    w.code((*c.ac)[static_cast<std::size_t>((run << 4) | size)]);
    w.put(bits, size);
    run = 0;
  }
  if (run > 0) w.code((*c.ac)[0x00]);
}

void huffmanTable(QByteArray& out, int classAndId, const HuffmanSpec& table) {
  // High nibble 0 marks a DC table and 1 an AC table; the low nibble is the id that `scanHeader`
  // selects.
  out.append(static_cast<char>(classAndId));
  for (std::uint8_t n : table.counts) out.append(static_cast<char>(n));
  for (std::uint8_t s : table.symbols) out.append(static_cast<char>(s));
}

// A marker segment: the marker, then the length of what follows (counting the length itself),
// then the contents.
void segment(QByteArray& out, int m, const QByteArray& contents) {
  // For the JFIF contents of 14 bytes, the length written is 16.
  marker(out, m);
  put16(out, 2 + static_cast<int>(contents.size()));
  out.append(contents);
}

// JFIF version 1.1, square pixels, no thumbnail.
void jfifHeader(QByteArray& out) {
  // The explicit size keeps the zero byte that ends the identifier.
  QByteArray c("JFIF", 5);
  // Version 1.1, density unit 0 (aspect ratio only), density 1 by 1, and a thumbnail of 0 by 0.
  c.append(static_cast<char>(1));
  c.append(static_cast<char>(1));
  c.append('\0');
  put16(c, 1);
  put16(c, 1);
  c.append('\0');
  c.append('\0');
  segment(out, 0xE0, c);
}

void quantisationTables(QByteArray& out, std::span<const std::array<int, 64>> tables) {
  QByteArray c;
  for (std::size_t t = 0; t < tables.size(); ++t) {
    // Each table's id is its index: 0 for luminance and 1 for chrominance, as `frameHeader` refers
    // to them. The high nibble stays 0, which marks 8-bit entries.
    c.append(static_cast<char>(t));
    for (int i : kZigzag) c.append(static_cast<char>(tables[t][static_cast<std::size_t>(i)]));
  }
  segment(out, 0xDB, c);
}

// Baseline, 8 bits a sample, every component at full resolution; the first takes the luminance's
// quantisation table, the others the chrominance's.
void frameHeader(QByteArray& out, QSize size, int components) {
  // Sample precision first, then height before width. Component ids start at 1, matching those in
  // `scanHeader`.
  QByteArray c;
  c.append(static_cast<char>(8));
  put16(c, size.height());
  put16(c, size.width());
  c.append(static_cast<char>(components));
  for (int i = 0; i < components; ++i) {
    c.append(static_cast<char>(i + 1));
    c.append(static_cast<char>(0x11));  // full resolution
    c.append(static_cast<char>(i == 0 ? 0 : 1));
  }
  segment(out, 0xC0, c);
}

void huffmanTables(QByteArray& out, bool greyscale) {
  QByteArray c;
  huffmanTable(c, 0x00, kDcLuminance);
  huffmanTable(c, 0x10, kAcLuminance);
  // In greyscale the scan names only table 0, so the chrominance tables are left out.
  if (!greyscale) {
    huffmanTable(c, 0x01, kDcChrominance);
    huffmanTable(c, 0x11, kAcChrominance);
  }
  segment(out, 0xC4, c);
}

// One scan of every component, interleaved, the first coded with the luminance's Huffman tables.
void scanHeader(QByteArray& out, int components) {
  // The three final bytes are spectral start 0, spectral end 63 and no successive approximation:
  // the whole block in one pass.
  QByteArray c;
  c.append(static_cast<char>(components));
  for (int i = 0; i < components; ++i) {
    c.append(static_cast<char>(i + 1));
    c.append(static_cast<char>(i == 0 ? 0x00 : 0x11));
  }
  c.append('\0');
  c.append(static_cast<char>(63));
  c.append('\0');
  segment(out, 0xDA, c);
}

// The 8 x 8 block of the picture whose top-left pixel is (bx, by), as luminance and the two
// chrominances, level-shifted. Past the picture's edge, its last row and column repeat.
std::array<std::array<double, 64>, 3> colourBlock(const QImage& img, int bx, int by) {
  // Components 1 and 2 need no shift: their own +128 offset and the level shift cancel. With width
  // 10, the block at bx = 8 reads column 9 for x from 2 to 7.
  std::array<std::array<double, 64>, 3> block{};
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const QRgb p =
          img.pixel(std::min(bx + x, img.width() - 1), std::min(by + y, img.height() - 1));
      const double r = qRed(p), g = qGreen(p), b = qBlue(p);
      const std::size_t k = static_cast<std::size_t>(y * 8 + x);
      block[0][k] = 0.299 * r + 0.587 * g + 0.114 * b - 128;
      block[1][k] = -0.168736 * r - 0.331264 * g + 0.5 * b;
      block[2][k] = 0.5 * r - 0.418688 * g - 0.081312 * b;
    }
  }
  return block;
}

// The picture's coded blocks, left to right and top to bottom, each component in turn.
void scanData(QByteArray& out, const QImage& img, int components,
              std::span<const std::array<int, 64>, 2> quant) {
  // A single BitWriter covers the whole scan, so the bits run on across block boundaries. The two
  // chrominance components share tables but keep separate DC predictors. In greyscale only
  // component 0 of each block is coded.
  const std::array<Code, 256> dcL = codes(kDcLuminance), acL = codes(kAcLuminance),
                              dcC = codes(kDcChrominance), acC = codes(kAcChrominance);
  std::array<Component, 3> comp{Component{&quant[0], &dcL, &acL}, Component{&quant[1], &dcC, &acC},
                                Component{&quant[1], &dcC, &acC}};
  const Dct dct;
  BitWriter bits(out);
  for (int by = 0; by < img.height(); by += 8) {
    for (int bx = 0; bx < img.width(); bx += 8) {
      const std::array<std::array<double, 64>, 3> block = colourBlock(img, bx, by);
      for (std::size_t c = 0; c < static_cast<std::size_t>(components); ++c)
        encodeBlock(bits, dct, block[c], comp[c]);
    }
  }
  bits.finish();
}

}  // namespace

QByteArray encodeJpeg(const QImage& image, int quality, bool greyscale) {
  // Converting to RGB32 drops any alpha, and `pixel` then returns opaque colours. The segments
  // must follow this order: quantisation and Huffman tables, and the frame header, before the scan
  // that uses them.
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  const int components = greyscale ? 1 : 3;
  const std::array<std::array<int, 64>, 2> quant{scaled(kLuminanceQuant, quality),
                                                 scaled(kChrominanceQuant, quality)};
  QByteArray out;
  marker(out, 0xD8);  // start of image
  jfifHeader(out);
  // Greyscale writes only table 0; `scanData` still receives both tables but codes no chrominance.
  quantisationTables(out, std::span(quant).first(greyscale ? 1 : 2));
  frameHeader(out, img.size(), components);
  huffmanTables(out, greyscale);
  scanHeader(out, components);
  scanData(out, img, components, quant);
  marker(out, 0xD9);  // end of image
  return out;
}

}  // namespace obt::artwork
