#ifndef HUBGEN_OUTPUT_OUTPUT_FILE_H_
#define HUBGEN_OUTPUT_OUTPUT_FILE_H_

#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>

namespace hubgen {

// True when `format` prints with arguments whose conversions are `conversions` in order ('s'
// for a text, 'd' for an int): each '%' begins "%s", "%d" or "%%", and there are as many
// conversions as arguments.
constexpr bool FitsRow(const char* format, const char* conversions) {
  for (; *format != '\0'; ++format) {
    if (*format != '%' || *++format == '%') continue;
    if (*conversions == '\0' || *format != *conversions++) return false;
  }
  return *conversions == '\0';
}

// A row's format as a type of its own, written "..."_row: its characters are the type's, so that
// a format that does not fit its row's arguments fails the build at the call, with every
// compiler and at every optimisation level.
template <char... kChars>
struct RowFormat {
  static constexpr char text[] = {kChars..., '\0'};
};

// The literal of a row's format. A string literal operator template is an extension of g++ and
// clang alike.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
#endif
template <typename Char, Char... kChars>
constexpr RowFormat<kChars...> operator""_row() {
  return {};
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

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
  // each "%d" by the next int, "%%" by '%'. An argument's text is copied as it stands, never
  // read as a format. A format that does not fit its arguments fails the build.
  // Inline, so that the compiler finds the pieces of the format as it builds the call and no
  // row is searched as the program runs, a search that weighed on a run on the largest
  // specification.
  template <char... kChars, typename... Arguments>
  __attribute__((always_inline)) void Row(RowFormat<kChars...>, Arguments... arguments) {
    constexpr const char* format = RowFormat<kChars...>::text;
    static_assert(FitsRow(format, kConversions<Arguments...>),
                  "a row's conversions are %s, %d and %%, one an argument");
    AppendRow(format, arguments...);
  }

 private:
  friend void WriteOutputFile(const char* fileName,
                              const std::function<void(OutputText& out)>& write);
  OutputText(int fd, char* buffer, std::size_t size) : fd_(fd), buffer_(buffer), size_(size) {}
  // Out of line, so that the compiler copies each row from its literal whole, rather than in
  // pieces of the literal that it would keep in the program as texts of their own: inline, a
  // run takes 8 % fewer instructions, but the pieces stand in the code as fragments of words,
  // which a distribution's checks of a package read as misspellings ("memer").
  void Append(const char* text, std::size_t n);
  template <typename Argument>
  static constexpr char kConversion = std::is_same_v<Argument, int> ? 'd' : 's';
  template <typename... Arguments>
  static constexpr char kConversions[] = {kConversion<Arguments>..., '\0'};
  // Appends the characters of `rest` up to its next conversion, each "%%" as '%', and moves
  // `rest` past them; returns the conversion's '%', or null where `rest` holds none.
  __attribute__((always_inline)) const char* AppendToConversion(const char*& rest) {
    const char* percent = std::strchr(rest, '%');
    while (percent != nullptr && percent[1] == '%') {
      Append(rest, percent + 1 - rest);
      rest = percent + 2;
      percent = std::strchr(rest, '%');
    }
    return percent;
  }
  // Appends a row whose format fits its arguments.
  template <typename... Arguments>
  __attribute__((always_inline)) void AppendRow(const char* format, Arguments... arguments) {
    const char* rest = format;
    (AppendPiece(rest, arguments), ...);
    AppendToConversion(rest);
    Append(rest, std::strlen(rest));
  }
  // Appends the characters of `rest` up to its next conversion, which is the argument's, and
  // the argument; `rest` moves past the conversion.
  template <typename Argument>
  __attribute__((always_inline)) void AppendPiece(const char*& rest, Argument argument) {
    static_assert(std::is_same_v<Argument, int> || std::is_convertible_v<Argument, const char*>,
                  "a row prints texts (%s) and ints (%d)");
    const char* percent = AppendToConversion(rest);
    Append(rest, percent - rest);
    if constexpr (std::is_same_v<Argument, int>) {
      AppendNumber(argument);
    } else {
      const char* text = argument;
      Append(text, std::strlen(text));
    }
    rest = percent + 2;
  }
  void AppendNumber(int number);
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
// file as it was and removes one this run made, or when a write or the close fails ("Unable to
// write"); the file is closed before either message.
void WriteOutputFile(const char* fileName, const std::function<void(OutputText& out)>& write);

}  // namespace hubgen

#endif  // HUBGEN_OUTPUT_OUTPUT_FILE_H_
