#include "messages/fatal.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace hubgen {
namespace {

// The notes of the next fatal line, each written out as its line.
char note_lines[kMaxNotes][4 * (128 << 10) + 1200];
int note_count = 0;

[[noreturn]] void PrintAndExit(const char* line) {
  std::fputs(line, stdout);
  if (note_count > 0) {
    // The line first, then the notes on their own stream; a failed write of a note changes
    // nothing else.
    std::fflush(stdout);
    for (int i = 0; i < note_count; ++i) std::fputs(note_lines[i], stderr);
  }
  // std::exit flushes standard output and every stream still open.
  std::exit(1);
}

FatalHandler installed_handler = nullptr;

// Room for the longest line: a command-line argument is at most 128 KiB on Linux, four times
// that once escaped, and every other text in a line is a declaration's, at most 1000 characters.
// Static, so that a line needs no allocation; one fatal line ends the run, so one buffer serves.
char line_buffer[4 * (128 << 10) + 1024];

[[noreturn]] __attribute__((format(printf, 1, 2))) void Fatal(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::vsnprintf(line_buffer, sizeof line_buffer, format, args);
  va_end(args);
  if (installed_handler != nullptr) installed_handler(line_buffer);
  PrintAndExit(line_buffer);
}

// "(L:C)": the one place a position is formatted.
struct Where {
  explicit Where(Position at) { std::snprintf(text, sizeof text, "(%d:%d)", at.line, at.column); }
  char text[32];
};

// A text from outside a message's own texts (a file name, a row format) as the line shows it:
// each control character as "\n", "\r", "\t" or "\xHH", so that the line stays one line;
// every other byte as it is. Static for the same reason as the line itself, and large enough
// for the longest argument with every byte escaped.
char shown_name[4 * (128 << 10) + 1];

const char* OneLine(const char* name) {
  static constexpr char kHex[] = "0123456789abcdef";
  char* out = shown_name;
  char* const last = shown_name + sizeof shown_name - 5;
  for (; *name != '\0' && out < last; ++name) {
    unsigned char c = static_cast<unsigned char>(*name);
    if (c >= 0x20 && c != 0x7F) {
      *out++ = static_cast<char>(c);
      continue;
    }
    *out++ = '\\';
    if (c == '\n' || c == '\r' || c == '\t') {
      *out++ = c == '\n' ? 'n' : c == '\r' ? 'r' : 't';
    } else {
      *out++ = 'x';
      *out++ = kHex[c >> 4];
      *out++ = kHex[c & 0xF];
    }
  }
  *out = '\0';
  return shown_name;
}

}  // namespace

void NoteAt(const char* fileName, Position at, const char* text, const char* word, int wordLength) {
  if (note_count == kMaxNotes) return;
  // One print, so that no part can run past the line's room.
  int n = std::snprintf(note_lines[note_count], sizeof note_lines[0],
                        "%s:%d:%d: note: %s%.*s%s%s\n", OneLine(fileName), at.line, at.column,
                        word != nullptr ? "'" : "", word != nullptr ? wordLength : 0,
                        word != nullptr ? word : "", word != nullptr ? "' " : "", text);
  if (n > 0) ++note_count;
}

void ClearNotes() { note_count = 0; }

FatalHandler SetFatalHandler(FatalHandler handler) {
  FatalHandler previous = installed_handler;
  installed_handler = handler;
  return previous;
}

void ExecutionError(const char* text) { Fatal("*** Execution error: %s ***\n", text); }

void FileError(const char* text, const char* fileName) {
  Fatal("*** Execution error: %s %s. ***\n", text, OneLine(fileName));
}

void ExecutionErrorAt(Position at, const char* text) {
  Fatal("*** Execution error: %s %s\n", Where(at).text, text);
}

void SyntaxErrorAt(Position at, const char* text) {
  Fatal("*** Syntax error: %s %s. ***\n", Where(at).text, text);
}

void NameErrorAt(Position at, const char* name, const char* text) {
  Fatal("*** Syntax error: %s %s %s. ***\n", Where(at).text, name, text);
}

void OutputFileError(const char* text, const char* fileName) {
  Fatal("*** Execution error: %s %s.\n", text, fileName);
}

void FormatError(const char* text, const char* format) {
  Fatal("*** Execution error: %s %s ***\n", text, OneLine(format));
}

void UsageError(const char* usageText) { Fatal("%s", usageText); }

}  // namespace hubgen
