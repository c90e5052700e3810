// Reads a window's frame as a window manager reads it: the properties on the X server that say what
// its frame holds and offers, where it opens and what it shows in the task bar and the switcher.
//   x11_frame_report report WINDOW_ID [ICON_FILE...]
//       one line per property, in a fixed order; the icon's images are matched against the images
//       of the given .ico files
//   x11_frame_report withdraw WINDOW_ID
//       what a window manager does once a window is withdrawn (hidden): it removes the window's
//       _NET_WM_STATE, so that a window shown again states anew what it asks for
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// One icon picture as ARGB pixels, read either from an .ico file or from _NET_WM_ICON; name is
// filled only for pictures from files, and it is what a match reports.
struct Image {
  int width = 0, height = 0;
  std::vector<unsigned long> argb;  // one 0xAARRGGBB value a pixel, rows top to bottom
  std::string name;                 // "form1.ico 32 x 32"
};

// The one format for sizes on every report line: 32 and 16 give "32 x 16".
std::string sizeText(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

// ---- the icon files (.ico: palette or 32-bit images, each with its transparency mask) ----

unsigned le(const std::string& b, std::size_t at, int bytes) {
  // Reads bytes little-endian, from the highest address down: bytes 0x34 0x12 at `at` give 0x1234.
  // b.at throws std::out_of_range past the end, which readIco catches to refuse a short file.
  unsigned v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b.at(at + i));
  return v;
}

// Appends each image of the file to out, top row first, and returns false for a file that does not
// open, a header other than 0 then 1, a PNG image, a depth above 8 other than 32, or data that
// runs past the end; images appended before a failure stay in out.
bool readIco(const std::string& path, std::vector<Image>& out) {
  std::ifstream in(path, std::ios::binary);
  const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    // A file that did not open stops here; an empty file that did open fails on the header,
    // through le's throw.
    if (!in.good() && !in.eof()) return false;
    if (le(b, 0, 2) != 0 || le(b, 2, 2) != 1) return false;
    const std::string file = path.substr(path.find_last_of('/') + 1);
    const unsigned count = le(b, 4, 2);
    for (unsigned i = 0; i < count; ++i) {
      // Each 16-byte directory entry from offset 6 holds the image's data offset at its byte 12:
      // the second image's offset is read at 6 + 16 + 12 = 34.
      const std::size_t at = le(b, 6 + 16 * i + 12, 4);
      if (le(b, at, 4) != 40) return false;  // a bitmap, not a PNG
      // The header's height counts the colour rows and the mask rows together, hence the halving:
      // 64 gives a 32-row image.
      const int w = static_cast<int>(le(b, at + 4, 4)), h = static_cast<int>(le(b, at + 8, 4)) / 2;
      const unsigned bits = le(b, at + 14, 2), used = le(b, at + 32, 4);
      // A palette image has as many colours as the header's count at offset 32, or 2^bits when
      // that is 0: a 4-bit image with 0 there has 16 four-byte entries before its pixels.
      const unsigned colours = bits <= 8 ? (used ? used : 1u << bits) : 0;
      const std::size_t palette = at + 40, pixels = palette + 4 * colours;
      // Rows are padded to 4 bytes: a 32-wide 4-bit row takes 16 bytes, and the 1-bit mask row of
      // a 20-wide image takes 4.
      const std::size_t stride = ((static_cast<std::size_t>(w) * bits + 31) / 32) * 4;
      const std::size_t mask = pixels + stride * h, maskStride = ((w + 31) / 32) * 4;
      Image img{w, h, {}, file + " " + sizeText(w, h)};
      for (int y = 0; y < h; ++y) {
        // Bitmap rows are stored bottom-up, so image row y is stored row h - 1 - y, in the colours
        // and in the mask alike.
        const std::size_t row = pixels + stride * (h - 1 - y);
        const std::size_t maskRow = mask + maskStride * (h - 1 - y);
        for (int x = 0; x < w; ++x) {
          unsigned long p = 0;
          if (bits <= 8) {
            // Pixels are packed from the high bits of each byte: at 4 bits, x = 3 starts at bit
            // 12, in byte 1, shifted by 8 - 4 - 4 = 0, which leaves that byte's low half.
            const unsigned bit = static_cast<unsigned>(x) * bits;
            const unsigned byte = static_cast<unsigned char>(b.at(row + bit / 8));
            const unsigned index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
            // A palette entry is blue, green, red, then a spare byte; read little-endian, its
            // first three bytes give 0xRRGGBB, and the pixel is made opaque.
            p = 0xff000000ul | (le(b, palette + 4 * index, 3) & 0xffffff);
          } else if (bits == 32) {
            // A 32-bit pixel stored as blue, green, red, alpha reads directly as 0xAARRGGBB.
            p = le(b, row + 4 * x, 4);
          } else {
            return false;
          }
          // A set mask bit, counted from the most significant bit of its byte, makes the pixel 0,
          // fully transparent, whatever its colour.
          const bool transparent =
              (static_cast<unsigned char>(b.at(maskRow + x / 8)) >> (7 - x % 8)) & 1;
          if (transparent) p = 0;
          img.argb.push_back(p);
        }
      }
      out.push_back(std::move(img));
    }
  } catch (const std::out_of_range&) {
    return false;
  }
  return true;
}

// The same picture: the same transparency everywhere and the same colour where it shows.
bool samePicture(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height || a.argb.size() != b.argb.size()) return false;
  for (std::size_t i = 0; i < a.argb.size(); ++i) {
    const unsigned long p = a.argb[i], q = b.argb[i];
    // Alpha must match exactly, and colour only where alpha is not 0, so transparent pixels of any
    // colour agree: 0x00ff0000 and 0 count as the same.
    if ((p >> 24) != (q >> 24)) return false;
    if ((p >> 24) != 0 && (p & 0xffffff) != (q & 0xffffff)) return false;
  }
  return true;
}

// ---- the window's properties ----

struct Property {
  // None when the property is missing or the request failed, which is what present() tests.
  Atom type = None;
  int format = 0;
  std::vector<unsigned char> bytes;  // format 8
  std::vector<unsigned long> items;  // format 32 (Xlib hands them as longs)
  bool present() const { return type != None; }
};

// Reads the whole property, up to 2^24 32-bit units, without deleting it; only formats 8 and 32
// keep their data, so a format 16 property is present yet empty.
Property read(Display* dpy, Window w, const char* name) {
  Property p;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(dpy, w, XInternAtom(dpy, name, False), 0, 1 << 24, False, AnyPropertyType,
                         &p.type, &p.format, &count, &after, &data) != Success)
    return {};
  if (data) {
    if (p.format == 8) p.bytes.assign(data, data + count);
    if (p.format == 32) {
      // Xlib returns format 32 data as an array of C longs, 8 bytes each on a 64-bit machine, and
      // count is the number of items, not of bytes.
      const auto* longs = reinterpret_cast<const unsigned long*>(data);
      p.items.assign(longs, longs + count);
    }
    XFree(data);
  }
  return p;
}

// Prints "none" for a missing property, "empty" for one without items, and "?" for an atom the
// server cannot name.
std::string atomNames(Display* dpy, const Property& p) {
  if (!p.present()) return "none";
  std::string out;
  for (unsigned long a : p.items) {
    char* name = XGetAtomName(dpy, static_cast<Atom>(a));
    out += (out.empty() ? "" : ", ") + std::string(name ? name : "?");
    if (name) XFree(name);
  }
  return out.empty() ? "empty" : out;
}

// Runs of blanks counted, so that a long run reads at a glance and is exact.
std::string shown(const std::vector<unsigned char>& text) {
  std::string out = "\"";
  // A single blank is copied as it is: a, three blanks, b reads "a[3 blanks]b".
  for (std::size_t i = 0; i < text.size();) {
    std::size_t run = 0;
    while (i + run < text.size() && text[i + run] == ' ') ++run;
    if (run > 1) {
      out += "[" + std::to_string(run) + " blanks]";
      i += run;
    } else {
      out += static_cast<char>(text[i++]);
    }
  }
  return out + "\"";
}

// Bits of value missing from the table are left out, and in table order; when no listed bit is set
// the result is "none".
std::string flags(unsigned long value,
                  const std::vector<std::pair<unsigned long, const char*>>& names) {
  std::string out;
  for (const auto& [bit, name] : names)
    if (value & bit) out += (out.empty() ? "" : ", ") + std::string(name);
  return out.empty() ? "none" : out;
}

// A property of fewer than three items, or a field whose bit in the first item is clear, reads as
// not restricted.
void motif(const Property& p) {
  // flags, functions, decorations, input mode, status
  enum { kFunctionsHint = 1, kDecorationsHint = 2, kAll = 1 };
  const std::vector<std::pair<unsigned long, const char*>> functions = {{1 << 1, "resize"},
                                                                        {1 << 2, "move"},
                                                                        {1 << 3, "minimise"},
                                                                        {1 << 4, "maximise"},
                                                                        {1 << 5, "close"}};
  const std::vector<std::pair<unsigned long, const char*>> decorations = {
      {1 << 1, "border"}, {1 << 2, "resize handles"},  {1 << 3, "title"},
      {1 << 4, "menu"},   {1 << 5, "minimise button"}, {1 << 6, "maximise button"}};
  const bool valid = p.present() && p.items.size() >= 3;
  // Bit 0 set in a field means everything except the bits named: functions 0x21 reads "all but
  // close".
  auto line = [&](const char* what, unsigned long hint, unsigned long value,
                  const std::vector<std::pair<unsigned long, const char*>>& names) {
    std::printf("_MOTIF_WM_HINTS %s: ", what);
    if (!valid || !(p.items[0] & hint))
      std::printf("not restricted\n");
    else if (value & kAll)
      std::printf("all but %s\n", flags(value, names).c_str());
    else
      std::printf("%s\n", flags(value, names).c_str());
  };
  line("functions", kFunctionsHint, valid ? p.items[1] : 0, functions);
  line("decorations", kDecorationsHint, valid ? p.items[2] : 0, decorations);
}

// Prints each field of WM_NORMAL_HINTS only when its flag bit is set, and "none" otherwise;
// position and size each accept either the user's or the program's flag.
void normalHints(Display* dpy, Window w) {
  XSizeHints h{};
  long supplied = 0;
  if (!XGetWMNormalHints(dpy, w, &h, &supplied)) {
    std::printf("WM_NORMAL_HINTS: none\n");
    return;
  }
  auto pair = [](bool present, const std::string& text) { return present ? text : "none"; };
  // When both position flags are set, the user's wins the label.
  std::printf("WM_NORMAL_HINTS position: %s\n",
              pair(h.flags & (USPosition | PPosition),
                   std::to_string(h.x) + ", " + std::to_string(h.y) +
                       (h.flags & USPosition ? " (user-specified)" : " (program-specified)"))
                  .c_str());
  std::printf("WM_NORMAL_HINTS size: %s\n",
              pair(h.flags & (USSize | PSize), sizeText(h.width, h.height)).c_str());
  std::printf("WM_NORMAL_HINTS minimum size: %s\n",
              pair(h.flags & PMinSize, sizeText(h.min_width, h.min_height)).c_str());
  std::printf("WM_NORMAL_HINTS maximum size: %s\n",
              pair(h.flags & PMaxSize, sizeText(h.max_width, h.max_height)).c_str());
  std::printf("WM_NORMAL_HINTS size increments: %s\n",
              pair(h.flags & PResizeInc, sizeText(h.width_inc, h.height_inc)).c_str());
  std::printf("WM_NORMAL_HINTS base size: %s\n",
              pair(h.flags & PBaseSize, sizeText(h.base_width, h.base_height)).c_str());
  std::printf("WM_NORMAL_HINTS aspect: %s\n",
              pair(h.flags & PAspect,
                   std::to_string(h.min_aspect.x) + "/" + std::to_string(h.min_aspect.y) + " to " +
                       std::to_string(h.max_aspect.x) + "/" + std::to_string(h.max_aspect.y))
                  .c_str());
  // Static: the position is the client area's own top-left, not that of the frame around it.
  const char* gravities[] = {"forget", "north-west", "north", "north-east", "west",  "centre",
                             "east",   "south-west", "south", "south-east", "static"};
  // A gravity outside 0 to 10 prints "?" rather than reading past the table.
  const bool known = h.win_gravity >= 0 && h.win_gravity <= 10;
  std::printf("WM_NORMAL_HINTS gravity: %s\n",
              h.flags & PWinGravity ? (known ? gravities[h.win_gravity] : "?") : "none");
}

// The input field counts only with InputHint set; any initial state other than normal or iconic
// prints as withdrawn.
void wmHints(Display* dpy, Window w) {
  XWMHints* h = XGetWMHints(dpy, w);
  std::string input = "none", state = "none";
  if (h) {
    if (h->flags & InputHint) input = h->input ? "takes the keyboard focus" : "never takes it";
    if (h->flags & StateHint)
      state = h->initial_state == NormalState   ? "normal"
              : h->initial_state == IconicState ? "iconic (minimised)"
                                                : "withdrawn";
    XFree(h);
  }
  std::printf("WM_HINTS input: %s\n", input.c_str());
  std::printf("WM_HINTS initial state: %s\n", state.c_str());
}

// Splits _NET_WM_ICON into images, each a width, a height and width × height pixels, then prints
// each distinct description once, naming the matching .ico image when files were given.
void icon(const Property& p, const std::vector<Image>& known, const std::string& files) {
  std::vector<Image> images;
  for (std::size_t i = 0; i + 2 <= p.items.size();) {
    Image img{static_cast<int>(p.items[i]), static_cast<int>(p.items[i + 1]), {}, {}};
    const std::size_t n = static_cast<std::size_t>(img.width) * img.height;
    // The walk stops at a zero or negative size, or at an image longer than what is left, and
    // keeps the images before it: items 16, 16, then 256 pixels make one 16 x 16 image.
    if (img.width <= 0 || img.height <= 0 || i + 2 + n > p.items.size()) break;
    // Each item is a C long; only its low 32 bits hold the 0xAARRGGBB pixel.
    for (std::size_t k = 0; k < n; ++k) img.argb.push_back(p.items[i + 2 + k] & 0xfffffffful);
    i += 2 + n;
    images.push_back(std::move(img));
  }
  if (images.empty()) {
    std::printf("_NET_WM_ICON: none\n");
    return;
  }
  // Each picture once, however often the property repeats it.
  std::vector<std::string> seen;
  for (const Image& img : images) {
    std::string text = sizeText(img.width, img.height);
    if (!known.empty()) {
      std::string match;
      // When several known images match, the last one wins.
      for (const Image& k : known)
        if (samePicture(img, k)) match = k.name;
      text += match.empty() ? ", none of the images of " + files : ", the image " + match;
    }
    bool again = false;
    for (const std::string& s : seen) again = again || s == text;
    if (!again) seen.push_back(text);
  }
  for (const std::string& s : seen) std::printf("_NET_WM_ICON: %s\n", s.c_str());
}

// Reads every icon file before touching the window and returns 1 if any cannot be read or the
// server cannot describe the window; otherwise prints the lines in a fixed order and returns 0.
int report(Display* dpy, Window w, int argc, char* argv[]) {
  std::vector<Image> known;
  std::string files;
  for (int i = 0; i < argc; ++i) {
    if (!readIco(argv[i], known)) {
      std::fprintf(stderr, "x11_frame_report: cannot read the icon file %s\n", argv[i]);
      return 1;
    }
    const std::string path = argv[i];
    // Only file names, without their directories, go into the list a failed match prints.
    files += (files.empty() ? "" : ", ") + path.substr(path.find_last_of('/') + 1);
  }
  XWindowAttributes a;
  if (!XGetWindowAttributes(dpy, w, &a)) return 1;

  const Property name = read(dpy, w, "_NET_WM_NAME");
  std::printf("_NET_WM_NAME: %s\n", name.present() ? shown(name.bytes).c_str() : "none");
  const Property wmClass = read(dpy, w, "WM_CLASS");
  std::string classes;
  // WM_CLASS holds an instance and a class name, each ended by a null byte; nulls become ", " and
  // the trailing one is cut, so "a\0B\0" prints "a, B".
  for (unsigned char c : wmClass.bytes) classes += c ? std::string(1, static_cast<char>(c)) : ", ";
  if (classes.size() >= 2 && classes.substr(classes.size() - 2) == ", ")
    classes.resize(classes.size() - 2);
  std::printf("WM_CLASS: %s\n", wmClass.present() ? classes.c_str() : "none");
  std::printf("_NET_WM_WINDOW_TYPE: %s\n",
              atomNames(dpy, read(dpy, w, "_NET_WM_WINDOW_TYPE")).c_str());
  // Qt makes a window it owns transient for the program's group leader when it names no other.
  Window owner = None;
  const Property leader = read(dpy, w, "WM_CLIENT_LEADER");
  const bool owned = XGetTransientForHint(dpy, w, &owner);
  // Transient for the window listed first in WM_CLIENT_LEADER reads as the group leader; any other
  // owner, or no leader property, reads as another window.
  std::printf("WM_TRANSIENT_FOR: %s\n", !owned ? "none"
                                        : !leader.items.empty() && owner == leader.items[0]
                                            ? "the program's group leader"
                                            : "another window");
  std::printf("_NET_WM_STATE: %s\n", atomNames(dpy, read(dpy, w, "_NET_WM_STATE")).c_str());
  motif(read(dpy, w, "_MOTIF_WM_HINTS"));
  normalHints(dpy, w);
  wmHints(dpy, w);
  std::printf("WM_PROTOCOLS: %s\n", atomNames(dpy, read(dpy, w, "WM_PROTOCOLS")).c_str());
  icon(read(dpy, w, "_NET_WM_ICON"), known, files);

  int x = 0, y = 0;
  Window child = None;
  // The client area's top-left is translated to root coordinates, so the position leaves out any
  // frame; the size is the window's own, from its attributes.
  XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &x, &y, &child);
  std::printf("opens on the screen at: %d, %d, %s\n", x, y, sizeText(a.width, a.height).c_str());
  return 0;
}

}  // namespace

// Exits 2 for wrong arguments or no display, otherwise with report's status; withdraw takes
// exactly the window id and nothing after it.
int main(int argc, char* argv[]) {
  if (argc < 3 || (std::strcmp(argv[1], "report") != 0 && std::strcmp(argv[1], "withdraw") != 0) ||
      (std::strcmp(argv[1], "withdraw") == 0 && argc != 3)) {
    std::fprintf(stderr,
                 "usage: x11_frame_report report WINDOW_ID [ICON_FILE...]\n"
                 "       x11_frame_report withdraw WINDOW_ID\n");
    return 2;
  }
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "x11_frame_report: cannot open the display\n");
    return 2;
  }
  // Base 0 takes the id in decimal, in hex after 0x, or in octal after a leading 0; text that is
  // not a number gives 0.
  const Window w = static_cast<Window>(std::strtoul(argv[2], nullptr, 0));
  int status = 0;
  if (std::strcmp(argv[1], "report") == 0) {
    status = report(dpy, w, argc - 3, argv + 3);
  } else {
    XDeleteProperty(dpy, w, XInternAtom(dpy, "_NET_WM_STATE", False));
    // Waits until the server has carried out the deletion, so the property is gone by the time the
    // command exits.
    XSync(dpy, False);
  }
  XCloseDisplay(dpy);
  return status;
}
