#ifndef HUBGEN_OUTPUT_OUTPUT_FILE_H_
#define HUBGEN_OUTPUT_OUTPUT_FILE_H_

#include <cstddef>
#include <functional>

namespace hubgen {

// True when each '%' of `format` begins "%s", "%d" or "%%", the only conversions Row prints.
constexpr bool IsRowFormat(const char* format) {
  for (; *format != '\0'; ++format) {
    if (*format == '%' && *++format != 's' && *format != 'd' && *format != '%') return false;
  }
  return true;
}

// The text of one output file as its writer appends it, row by row; it reaches the file in
// blocks of 64 KiB. Only WriteOutputFile makes one.
class OutputText {
 public:
  // Appends a row without conversions, exactly as it stands.
  template <std::size_t N>
  void Put(const char (&row)[N]) {
    Append(row, N - 1);
  }
  // Appends a row: the format's characters, each "%s" replaced by the next text argument and
  // each "%d" by the next int, "%%" by '%'. The compiler checks the arguments against the
  // format, which must be a literal; an argument's text is copied as it stands, never read as a
  // format. Any other conversion fails the build under clang, and otherwise ends the run with a
  // message naming the format.
  void Row(const char* format, ...) __attribute__((format(printf, 2, 3)))
#if defined(__clang__)
  __attribute__((diagnose_if(!IsRowFormat(format), "a row prints only %s, %d and %%", "error")))
#endif
  ;

 private:
  friend void WriteOutputFile(const char* fileName,
                              const std::function<void(OutputText& out)>& write);
  OutputText(int fd, char* buffer, std::size_t size) : fd_(fd), buffer_(buffer), size_(size) {}
  // Out of line, so that the compiler copies each row from its literal whole, rather than in
  // pieces of the literal that it would keep in the program as texts of their own.
  void Append(const char* text, std::size_t n);
  // Appends a text that does not fit in the room left, a block at a time.
  void AppendInBlocks(const char* text, std::size_t n);
  // Writes what the buffer holds; false once a write has failed.
  bool Flush();

  int fd_;
  char* buffer_;
  std::size_t size_;
  std::size_t used_ = 0;
  bool failed_ = false;
};

// Creates or truncates `fileName` in the current directory, lets `write` fill it and closes it.
// Fatal when the file cannot be opened or emptied ("Unable to open"), which leaves an earlier
// file as it was, or when a write or the close fails ("Unable to write"); the file is closed
// before either message.
void WriteOutputFile(const char* fileName, const std::function<void(OutputText& out)>& write);

}  // namespace hubgen

#endif  // HUBGEN_OUTPUT_OUTPUT_FILE_H_
