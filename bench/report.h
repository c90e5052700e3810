#pragma once
// What the benchmark's programs print, and the goals they judge: each a line of a file that
// bench/run.sh sums up once everything is measured ("met" or "missed", a tab, the goal, a tab,
// what was measured).
#include <cstdio>
#include <string>

class Goals {
 public:
  // No file: the goals are not kept.
  explicit Goals(const char* path) : file_(path ? std::fopen(path, "a") : nullptr) {}
  ~Goals() {
    if (file_) std::fclose(file_);
  }
  Goals(const Goals&) = delete;
  Goals& operator=(const Goals&) = delete;

  bool open() const { return file_ != nullptr; }

  void add(bool met, const std::string& goal, const std::string& measured) {
    if (!file_) return;
    std::fprintf(file_, "%s\t%s\t%s\n", met ? "met" : "missed", goal.c_str(), measured.c_str());
    std::fflush(file_);
  }

 private:
  std::FILE* file_;
};

// A figure as text, with its unit.
inline std::string figure(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Text padded with spaces to a width in characters (UTF-8: "é" is one character, two bytes).
inline std::string padded(const std::string& text, std::size_t width, bool right = false) {
  std::size_t characters = 0;
  for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  const std::string pad(characters < width ? width - characters : 0, ' ');
  return right ? pad + text : text + pad;
}
