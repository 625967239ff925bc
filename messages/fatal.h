#ifndef HUBGEN_MESSAGES_FATAL_H_
#define HUBGEN_MESSAGES_FATAL_H_

#include <cstdint>

// Every error of the programs ends the run with one line on standard output, and the notes
// that lead to its cause on standard error. Callers say what went wrong through one of the
// entry points below, the notes with it; each builds its line in one shape and hands it to the
// installed handler with the notes. No entry point allocates, so the line still comes out when
// the heap is exhausted.

namespace hubgen {

// The line and column of the newest character read, as every positioned message shows them.
struct Position {
  std::int32_t line;
  std::int32_t column;
};

// A note that leads from where an error points to its cause: written after the error line, on
// standard error, as "FILE:LINE:COLUMN: note: TEXT", with "'WORD' " before the text where a word
// is given; or as "PROGRAM: note: TEXT" where it has no place. The file's name is shown as in
// the messages. A character's note shows the character's code point first, "U+00A0, TEXT", and
// a byte's its value, "0xE9, TEXT".
struct Note {
  const char* where = nullptr;  // the file's name, or the program's where the note has no place
  bool placed = true;
  Position at = {0, 0};
  const char* text = "";
  const char* word = nullptr;
  int wordLength = 0;
  long codePoint = -1;  // the character's, where the note is about one
  int byte = -1;        // the byte's, where it is about one that is no part of a character
};

// The notes of one fatal line, as many as kMaxNotes; one more is dropped.
inline constexpr int kMaxNotes = 4;
struct Notes {
  Note items[kMaxNotes];
  int count = 0;
  Notes& Add(const Note& note) {
    if (count < kMaxNotes) items[count++] = note;
    return *this;
  }
};

// Receives one finished message line, its "\n" included, and the notes that go with it.
using FatalHandler = void (*)(const char* line, const Notes& notes);

// Installs the handler for later fatal lines and returns the previous one; nullptr restores the
// default, which prints the line on standard output, each note's line on standard error, and
// exits with status 1.
FatalHandler SetFatalHandler(FatalHandler handler);

// The line of a note, its "\n" included, built without allocating; valid until the next call.
const char* NoteLine(const Note& note);

// Names the specification the run reads, for the editors' form of a fatal line,
// "FILE:LINE:COLUMN: error: TEXT" (no column where it is 0, no position where the line has
// none), which the default handler writes on standard error, before the notes, where the
// environment sets HUBGEN_EDITOR_FORM: so that a build that runs a program shows its error as
// editors and IDEs read it. No form is written before a specification is named.
void SetSourceName(const char* name);
// The editors' form of the newest fatal line, its "\n" included; "" where none is named.
const char* EditorLine();

// The fixed texts of the messages, each named after what went wrong.
namespace message {
// File errors, followed by the file's name.
inline constexpr char kCantOpenFile[] = "Can't open file";
inline constexpr char kCantReadFile[] = "Can't read file";
// Plain execution errors.
inline constexpr char kOutOfMemory[] = "Dynamic memory capacity exceeded.";
inline constexpr char kTooManyChannels[] = "Maximum number of channels exceeded.";
// Limits met while reading, after the position. Their spacing is the one users have always
// seen: the second has two blanks before its text and none before the asterisks.
inline constexpr char kSpecTooLong[] = "Channel spec too long. ***";
inline constexpr char kTooManyArguments[] = " Too many arguments.***";
// Syntax errors.
inline constexpr char kUnexpectedEnd[] = "Unexpected end-of-file";
inline constexpr char kNoFunctionName[] = "Can't find function name.";
inline constexpr char kExpectedOpen[] = "Expected '('.";
inline constexpr char kInvalidArgument[] = "Invalid argument name.";
inline constexpr char kEmptyBracket[] = "[] has no argument";
inline constexpr char kExpectedBracket[] = "Expected ]";
inline constexpr char kEmptyBrace[] = "{} has no argument";
inline constexpr char kExpectedBrace[] = "Expected }";
inline constexpr char kExpectedSemicolon[] = "Expected ;";
// Declarations a program refuses because its hub could not build them.
inline constexpr char kReferenceReturn[] = "A register channel can't return a reference";
inline constexpr char kVoidReference[] = "void& is not a return type";
inline constexpr char kDefaultArgument[] = "Default argument values can't be passed on";
inline constexpr char kDefaultsMustComeLast[] = "Default argument values must come last";
inline constexpr char kWideLongDefault[] = "A long default value must fit in 32 bits";
inline constexpr char kWideCharDefault[] = "A wchar_t default value must fit in 16 bits";
inline constexpr char kPlatformDefault[] = "A default value must be the same on every platform";
inline constexpr char kDefaultJoinsOperator[] = "A default's = can't follow *, & or > directly";
inline constexpr char kNulInParameters[] = "A parameter list can't hold a NUL character";
inline constexpr char kUnbalancedParentheses[] = "Parentheses in a parameter list must balance";
inline constexpr char kOpenLiteral[] = "A string or character literal must end on its line";
inline constexpr char kDividedTemplate[] = "A comma inside < > divides the parameters";
inline constexpr char kRvalueReference[] = "Rvalue references can't be passed on";
inline constexpr char kCommentInParameters[] = "Comments can't stand in a parameter list";
inline constexpr char kUnreadableByte[] =
    "A parameter list can't hold a control character or a byte that is not UTF-8";
inline constexpr char kInvisibleSpace[] =
    "A parameter list can't hold a space that C++ does not read as one";
inline constexpr char kLineSplice[] = "A backslash can't join two lines outside a literal";
inline constexpr char kBidiControl[] =
    "A parameter list can't hold a bidirectional control character";
inline constexpr char kTrigraph[] = "A parameter list can't hold a trigraph";
inline constexpr char kVirtualParameter[] =
    "A parameter can't be auto or an explicit object: a hub's functions are virtual";
inline constexpr char kCharacterOfNoName[] =
    "A parameter list can't hold a character that no C++ name takes, outside a literal";
// Refused names, after the name.
inline constexpr char kReservedName[] = "is a reserved name";
inline constexpr char kDeclaredTwice[] = "is declared twice";
// After a default value in its brackets.
inline constexpr char kUnreturnableDefault[] = "can't be returned as written";
// Output file errors, followed by the file's name.
inline constexpr char kUnableToOpen[] = "Unable to open";
inline constexpr char kUnableToWrite[] = "Unable to write";
}  // namespace message

// The texts of the notes.
namespace note {
inline constexpr char kNeverClosed[] = "this '(' is never closed";
inline constexpr char kSemicolonMissing[] = "a ';' is missing after this";
inline constexpr char kNoComments[] = "the specification has no comments";
inline constexpr char kNoPreprocessor[] = "the specification has no preprocessor lines";
inline constexpr char kReadAsName[] =
    "is read as the channel's name: a return type is int, long, float, double or void";
inline constexpr char kFunctionPointer[] =
    "a function pointer parameter needs a type name: a typedef in CHANNEL.H or the TYPES header";
inline constexpr char kEndsInDefault[] =
    "a parameter's name is its last word, and this one ends in its default value; a named "
    "constant (= kEmpty) works";
inline constexpr char kUtf16[] = "the file is UTF-16; save it as UTF-8";
inline constexpr char kVariadic[] = "a variadic list (...) cannot be passed on by a hub";
inline constexpr char kDeclarationWithoutEnd[] = "the declaration that begins here has no ';'";
inline constexpr char kDeclaredFirst[] = "is declared first here";
inline constexpr char kNotUtf8[] = ", a byte that is not UTF-8";
inline constexpr char kAutoParameter[] =
    "makes the function a template, which a virtual function can't be";
inline constexpr char kThisParameter[] =
    "declares an explicit object parameter, which a virtual function can't take";
inline constexpr char kLiteralOpens[] = "the literal that opens here does not end on its line";
inline constexpr char kSpliceJoins[] = "this backslash joins the next line to this one";
inline constexpr char kSpliceBlanks[] =
    "blanks stand between this backslash and the end of its line, which the compilers warn of";
inline constexpr char kTrigraph[] =
    "is a trigraph, which C++11 and C++14 read as another character";
}  // namespace note

// What a character's note says after its code point: its name where it has one, and for those
// that look like a blank, that it is none (", a no-break space, is not a blank"); "" for a
// character without a name.
const char* CharacterNoteText(long codePoint);

// Each of these ends the run; none returns. When a handler returns, the default handler runs
// after it and ends the process.

// "*** Execution error: TEXT ***"
[[noreturn]] void ExecutionError(const char* text);
// "*** Execution error: TEXT NAME. ***", for the specification file.
[[noreturn]] void FileError(const char* text, const char* fileName, const Notes& notes = {});
// "*** Execution error: (L:C) TEXT", for a limit met while reading.
[[noreturn]] void ExecutionErrorAt(Position at, const char* text, const Notes& notes = {});
// "*** Syntax error: (L:C) TEXT. ***"
[[noreturn]] void SyntaxErrorAt(Position at, const char* text, const Notes& notes = {});
// "*** Syntax error: (L:C) NAME TEXT. ***", for a name the declaration may not use.
[[noreturn]] void NameErrorAt(Position at, const char* name, const char* text,
                              const Notes& notes = {});
// "*** Execution error: TEXT NAME.", for an output file.
[[noreturn]] void OutputFileError(const char* text, const char* fileName);
// The program's usage line, as it stands.
[[noreturn]] void UsageError(const char* usageText);

}  // namespace hubgen

#endif  // HUBGEN_MESSAGES_FATAL_H_
