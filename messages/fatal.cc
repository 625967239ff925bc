#include "messages/fatal.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace hubgen {
namespace {

// The longest text from outside the program that a line shows: a command-line argument is at
// most 128 KiB on Linux, and each of its bytes may be shown as four ("\xHH").
constexpr std::size_t kLongestShownName = 4 * (128 << 10);

// The editors' form of the newest fatal line, "" where no specification is named yet.
char editor_line[2 * kLongestShownName + 1400];

[[noreturn]] void PrintAndExit(const char* line, const Notes& notes) {
  std::fputs(line, stdout);
  const char* form = std::getenv("HUBGEN_EDITOR_FORM");
  bool editors = form != nullptr && *form != '\0' && editor_line[0] != '\0';
  if (editors || notes.count > 0) {
    // The line first, then its editors' form and the notes on their own stream; a failed
    // write there changes nothing else.
    std::fflush(stdout);
    if (editors) std::fputs(editor_line, stderr);
    for (int i = 0; i < notes.count; ++i) std::fputs(NoteLine(notes.items[i]), stderr);
  }
  // std::exit flushes standard output and every stream still open.
  std::exit(1);
}

FatalHandler installed_handler = nullptr;

// What a line says, as the editors' form shows it: where, and its text in up to two parts, then
// a full stop where the text does not end in one already.
struct EditorText {
  bool placed;
  Position at;
  const char* text;
  const char* name = nullptr;  // after the text, a blank between
  bool fullStop = false;
};
void WriteEditorLine(const EditorText& e);

// Room for the longest line: the longest shown name, and every other text in a line is a
// declaration's, at most 1000 characters. Static, so that a line needs no allocation; one fatal
// line ends the run, so one buffer serves.
char line_buffer[kLongestShownName + 1024];

[[noreturn]] __attribute__((format(printf, 3, 4))) void Fatal(const Notes& notes,
                                                              const EditorText& editor,
                                                              const char* format, ...) {
  WriteEditorLine(editor);
  std::va_list args;
  va_start(args, format);
  std::vsnprintf(line_buffer, sizeof line_buffer, format, args);
  va_end(args);
  if (installed_handler != nullptr) installed_handler(line_buffer, notes);
  PrintAndExit(line_buffer, notes);
}

// "L:C": the one place a position is formatted; a line shows it in parentheses.
struct Where {
  explicit Where(Position at) { std::snprintf(text, sizeof text, "%d:%d", at.line, at.column); }
  char text[32];
};

// A text from outside a message's own texts (a file name, a row format) as the line shows it:
// each control character as "\n", "\r", "\t" or "\xHH", so that the line stays one line;
// every other byte as it is. Static for the same reason as the line itself, and large enough
// for the longest argument with every byte escaped.
char shown_name[kLongestShownName + 1];

// `name` shown one line into `shown`, which holds kLongestShownName characters and its end.
const char* OneLineInto(char* shown, const char* name) {
  static constexpr char kHex[] = "0123456789abcdef";
  char* out = shown;
  char* const last = shown + kLongestShownName + 1 - 5;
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
  return shown;
}

const char* OneLine(const char* name) { return OneLineInto(shown_name, name); }

// The specification's name as the editors' form shows it, kept from the start of the run.
char shown_source[kLongestShownName + 1];

// "FILE:LINE:COLUMN: error: TEXT", the column left out where it is 0 and both where the line
// has no position: the text without the stars, blanks and line end that the line's own shape
// puts around it.
void WriteEditorLine(const EditorText& e) {
  editor_line[0] = '\0';
  if (shown_source[0] == '\0') return;
  char where[32] = "";
  if (e.placed && e.at.column != 0) {
    std::snprintf(where, sizeof where, ":%d:%d", e.at.line, e.at.column);
  } else if (e.placed) {
    std::snprintf(where, sizeof where, ":%d", e.at.line);
  }
  const char* text = e.text;
  while (*text == ' ') ++text;
  int n = std::snprintf(editor_line, sizeof editor_line, "%s%s: error: %s%s%s", shown_source, where,
                        text, e.name != nullptr ? " " : "", e.name != nullptr ? e.name : "");
  if (n < 0) n = 0;
  std::size_t end = std::strlen(editor_line);
  while (end > 0 && (editor_line[end - 1] == ' ' || editor_line[end - 1] == '*' ||
                     editor_line[end - 1] == '\n')) {
    --end;
  }
  if (e.fullStop && end > 0 && editor_line[end - 1] != '.') editor_line[end++] = '.';
  editor_line[end++] = '\n';
  editor_line[end] = '\0';
}

// Room for the longest note line: the longest shown name, a declaration's word of at most
// 1000 characters, and the longest text.
char note_line[kLongestShownName + 1400];

// The names of the characters that a note names, as Unicode gives them; those that look like a
// blank say that they are none.
struct CharacterName {
  long codePoint;
  const char* text;
};
constexpr CharacterName kCharacterNames[] = {
    {0x00A0, ", a no-break space, is not a blank"},
    {0x061C, ", an Arabic letter mark"},
    {0x1680, ", an ogham space mark, is not a blank"},
    {0x2000, ", an en quad, is not a blank"},
    {0x2001, ", an em quad, is not a blank"},
    {0x2002, ", an en space, is not a blank"},
    {0x2003, ", an em space, is not a blank"},
    {0x2004, ", a three-per-em space, is not a blank"},
    {0x2005, ", a four-per-em space, is not a blank"},
    {0x2006, ", a six-per-em space, is not a blank"},
    {0x2007, ", a figure space, is not a blank"},
    {0x2008, ", a punctuation space, is not a blank"},
    {0x2009, ", a thin space, is not a blank"},
    {0x200A, ", a hair space, is not a blank"},
    {0x200B, ", a zero-width space"},
    {0x200C, ", a zero-width non-joiner"},
    {0x200D, ", a zero-width joiner"},
    {0x200E, ", a left-to-right mark"},
    {0x200F, ", a right-to-left mark"},
    {0x2028, ", a line separator, is not a blank"},
    {0x2029, ", a paragraph separator, is not a blank"},
    {0x202A, ", a left-to-right embedding, which reorders the text around it"},
    {0x202B, ", a right-to-left embedding, which reorders the text around it"},
    {0x202C, ", a pop directional formatting, which reorders the text around it"},
    {0x202D, ", a left-to-right override, which reorders the text around it"},
    {0x202E, ", a right-to-left override, which reorders the text around it"},
    {0x202F, ", a narrow no-break space, is not a blank"},
    {0x205F, ", a medium mathematical space, is not a blank"},
    {0x2060, ", a word joiner"},
    {0x2061, ", a function application, which shows as nothing"},
    {0x2062, ", an invisible times"},
    {0x2063, ", an invisible separator"},
    {0x2064, ", an invisible plus"},
    {0x2066, ", a left-to-right isolate, which reorders the text around it"},
    {0x2067, ", a right-to-left isolate, which reorders the text around it"},
    {0x2068, ", a first strong isolate, which reorders the text around it"},
    {0x2069, ", a pop directional isolate, which reorders the text around it"},
    {0x3000, ", an ideographic space, is not a blank"},
    {0xFEFF, ", a zero-width no-break space (a byte-order mark)"},
};

}  // namespace

const char* CharacterNoteText(long codePoint) {
  if (codePoint < 0x20 || codePoint == 0x7F || (codePoint >= 0x80 && codePoint < 0xA0)) {
    return ", a control character";
  }
  for (const CharacterName& name : kCharacterNames) {
    if (name.codePoint == codePoint) return name.text;
  }
  return "";
}

const char* NoteLine(const Note& note) {
  const char* where = OneLine(note.where != nullptr ? note.where : "");
  char character[24] = "";
  if (note.codePoint >= 0) std::snprintf(character, sizeof character, "U+%04lX", note.codePoint);
  if (note.byte >= 0) std::snprintf(character, sizeof character, "0x%02X", note.byte);
  // One print, so that no part can run past the line's room.
  std::snprintf(note_line, sizeof note_line, "%s%s%s: note: %s%.*s%s%s%s\n", where,
                note.placed ? ":" : "", note.placed ? Where(note.at).text : "",
                note.word != nullptr ? "'" : "", note.word != nullptr ? note.wordLength : 0,
                note.word != nullptr ? note.word : "", note.word != nullptr ? "' " : "", character,
                note.text);
  return note_line;
}

FatalHandler SetFatalHandler(FatalHandler handler) {
  FatalHandler previous = installed_handler;
  installed_handler = handler;
  return previous;
}

void SetSourceName(const char* name) { OneLineInto(shown_source, name); }

const char* EditorLine() { return editor_line; }

void ExecutionError(const char* text) {
  Fatal({}, {false, {}, text}, "*** Execution error: %s ***\n", text);
}

void FileError(const char* text, const char* fileName, const Notes& notes) {
  const char* shown = OneLine(fileName);
  Fatal(notes, {false, {}, text, shown, true}, "*** Execution error: %s %s. ***\n", text, shown);
}

void ExecutionErrorAt(Position at, const char* text, const Notes& notes) {
  Fatal(notes, {true, at, text}, "*** Execution error: (%s) %s\n", Where(at).text, text);
}

void SyntaxErrorAt(Position at, const char* text, const Notes& notes) {
  Fatal(notes, {true, at, text, nullptr, true}, "*** Syntax error: (%s) %s. ***\n", Where(at).text,
        text);
}

void NameErrorAt(Position at, const char* name, const char* text, const Notes& notes) {
  Fatal(notes, {true, at, name, text, true}, "*** Syntax error: (%s) %s %s. ***\n", Where(at).text,
        name, text);
}

void OutputFileError(const char* text, const char* fileName) {
  Fatal({}, {false, {}, text, fileName, true}, "*** Execution error: %s %s.\n", text, fileName);
}

void UsageError(const char* usageText) { Fatal({}, {false, {}, usageText}, "%s", usageText); }

}  // namespace hubgen
