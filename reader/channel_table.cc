#include "reader/channel_table.h"

#include <cstddef>
#include <cstring>

#include "messages/fatal.h"
#include "reader/char_class.h"
#include "reader/parse_support.h"
#include "reader/spec_reader.h"

namespace hubgen {

namespace {

// What the reader's operation `Read` returns; fatal "Unexpected end-of-file" at end of input.
template <const char* (SpecReader::*Read)(std::int16_t*)>
const char* ReadOrFail(SpecReader* reader, std::int16_t* length) {
  const char* token = (reader->*Read)(length);
  if (token == nullptr) {
    Notes notes;
    reader->AddCutNote(&notes);
    SyntaxErrorAt(reader->Here(), message::kUnexpectedEnd, notes);
  }
  return token;
}

// Where the character at `c`, a token that stops the declaration, is outside printable ASCII,
// a note that names it, which the line cannot show: a no-break space that looks like a blank,
// a zero-width space, a control character, a byte that is no part of UTF-8, or the two bytes a
// UTF-16 file begins with.
Notes CharacterNotes(const SpecReader* reader, const char* c) {
  Notes notes;
  auto byte = [c](int i) { return static_cast<unsigned char>(c[i]); };
  if (byte(0) >= 0x20 && byte(0) != 0x7F && byte(0) < 0x80) return notes;
  Note note = reader->NoteAt(c, "");
  bool utf16 = (byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF);
  if (utf16 && note.at.line == 1 && note.at.column == 1) {
    note.text = note::kUtf16;
    return notes.Add(note);
  }
  // UTF-16 text without its mark: the file's first characters are ASCII with a NUL before each
  // (big-endian) or after each (little-endian), and the first NUL stops the declaration.
  if (byte(0) == 0 && note.at.line == 1 && note.at.column <= 2) {
    const char* pair = note.at.column == 2 ? c - 1 : c;
    auto at = [pair](int i) { return static_cast<unsigned char>(pair[i]); };
    bool little = at(1) == 0 && at(3) == 0 && at(0) != 0 && at(2) != 0 && at(4) != 0;
    bool big = at(0) == 0 && at(2) == 0 && at(4) == 0 && at(1) != 0 && at(3) != 0;
    if (little || big) {
      Note start = reader->NoteAt(Position{1, 1}, note::kUtf16);
      return notes.Add(start);
    }
  }
  long codePoint = CodePointAt(c);
  if (codePoint < 0) {
    // The rest of a sequence may not be in the buffer yet: no note then.
    if (c[1] == '\0') return notes;
    note.byte = byte(0);
    note.text = note::kNotUtf8;
  } else {
    note.codePoint = codePoint;
    note.text = CharacterNoteText(codePoint);
  }
  return notes.Add(note);
}

// The next token, the next one a parameter list stops at, the next digit run.
constexpr auto NextTokenOrFail = &ReadOrFail<&SpecReader::NextToken>;
constexpr auto NextListTokenOrFail = &ReadOrFail<&SpecReader::NextListToken>;
constexpr auto NextNumberOrFail = &ReadOrFail<&SpecReader::NextNumber>;

// type and name: keyword ['&' | '*'] name, or a name alone, which returns void. Returns the
// name's token where no type stood before it, and null where one did; sets `*nameAt` to where
// the name stands.
const char* ParseTypeAndName(SpecReader* reader, TextStore* texts, ChannelRecord* record,
                             Position* nameAt, const char* first, std::int16_t length) {
  DupText(texts, &record->returnType, first, length, 1);
  if (!IsTypeKeyword(record->returnType)) {
    if (!IsIdentifierStart(*first)) {
      // What a first character that can begin no declaration most often means.
      Notes notes = CharacterNotes(reader, first);
      if (*first == '/') notes.Add(reader->NoteAt(first, note::kNoComments));
      if (*first == '#') notes.Add(reader->NoteAt(first, note::kNoPreprocessor));
      SyntaxErrorAt(reader->Here(), message::kNoFunctionName, notes);
    }
    record->name = record->returnType;
    *nameAt = reader->PositionOf(first);
    record->returnType = nullptr;
    DupText(texts, &record->returnType, "void", 4);
    return first;
  }
  const char* token = NextTokenOrFail(reader, &length);
  if (*token == '&' || *token == '*') {
    AppendChar(record->returnType, *token);
    token = NextTokenOrFail(reader, &length);
  }
  if (!IsIdentifierStart(*token)) {
    SyntaxErrorAt(reader->Here(), message::kNoFunctionName, CharacterNotes(reader, token));
  }
  DupText(texts, &record->name, token, length);
  *nameAt = reader->PositionOf(token);
  return nullptr;
}

// True when, counting '(' up and ')' down from `open`, the count first comes back to 0 at
// `close`. Finds the parentheses with memchr: a list holds few, and blanks pad it. Without a '('
// inside, the list ends at its first ')', which brings the count back to 0.
bool Balanced(const char* open, const char* close) {
  if (std::memchr(open + 1, '(', static_cast<std::size_t>(close - open - 1)) == nullptr) {
    return true;
  }
  const char* end = close + 1;
  int depth = 0;
  for (const char* p = open; p < end; ++p) {
    const char* left = static_cast<const char*>(std::memchr(p, '(', end - p));
    const char* right = static_cast<const char*>(std::memchr(p, ')', end - p));
    if (right == nullptr) return false;
    if (left != nullptr && left < right) {
      p = left;
      ++depth;
    } else {
      p = right;
      if (--depth == 0) return p == close;
    }
  }
  return false;
}

// The '(' of a nested group of the list from `open` to `close` that another '(' follows, blanks
// between: a function pointer's "(*name)(...)", whose second '(' opens no group, so that the
// list ends early. Null where there is none.
const char* FunctionPointerGroup(const char* open, const char* close) {
  int depth = 0;
  const char* group = nullptr;
  for (const char* c = open; c <= close; ++c) {
    if (*c == '(' && ++depth == 2) group = c;
    if (*c == ')' && --depth == 1) {
      const char* next = c + 1;
      while (next < close && IsSourceBlank(*next)) ++next;
      if (next < close && *next == '(') return group;
    }
  }
  return nullptr;
}

// Fatal "Invalid argument name." for the parameter from `start` to `stop`, with a note at its
// '=' where one stands after `declared`, the name before its default value: its text then ends
// in the default value, and no name can be taken from there; and at its "..." where it is a
// variadic list's.
[[noreturn]] void RefuseParameterWithoutName(SpecReader* reader, const char* start,
                                             const char* declared, const char* stop) {
  Notes notes;
  if (declared != nullptr) {
    const void* equals = std::memchr(declared, '=', static_cast<std::size_t>(stop - declared));
    if (equals != nullptr) {
      notes.Add(reader->NoteAt(static_cast<const char*>(equals), note::kEndsInDefault));
    }
  }
  while (start < stop && IsSourceBlank(*start)) ++start;
  if (stop - start >= 3 && std::strncmp(start, "...", 3) == 0) {
    notes.Add(reader->NoteAt(start, note::kVariadic));
  }
  SyntaxErrorAt(reader->Here(), message::kInvalidArgument, notes);
}

// parameters: '(' [parameter {',' parameter}] ')', where each name ends its parameter and a
// sole parameter may have none. `untypedName` is the channel's name where no type stood
// before it. Returns the ')' that ends the list.
const char* ParseParameters(SpecReader* reader, TextStore* texts, ChannelRecord* record,
                            ParameterFacts* facts, const char* untypedName) {
  std::int16_t length = 0;
  const char* open = NextTokenOrFail(reader, &length);
  if (*open != '(') {
    // "unsigned int f();", "Int f();": a type that is none of the five was read as the name.
    Notes notes = CharacterNotes(reader, open);
    if (untypedName != nullptr && (IsIdentifierStart(*open) || *open == '*' || *open == '&')) {
      notes.Add(reader->NoteAt(untypedName, note::kReadAsName, record->name,
                               static_cast<int>(std::strlen(record->name))));
    }
    SyntaxErrorAt(reader->Here(), message::kExpectedOpen, notes);
  }
  reader->SetCutNote(open, note::kNeverClosed);
  int count = 0;
  // The call arguments, written out here first: the names stand apart in the reader's buffer,
  // so they take at most its size; then two characters before each name but the first, and the
  // parentheses. Fatal at the name after the last that a list may give.
  char call[kBufferSize + 2 * kMaxArguments + 2];
  char* callEnd = call;
  *callEnd++ = '(';
  int passed = 0;
  auto pass = [&](const char* name, std::int16_t nameLength) {
    if (passed >= kMaxArguments) ExecutionErrorAt(reader->Here(), message::kTooManyArguments);
    if (passed++ > 0) callEnd = CopyBytes(callEnd, ", ", 2);
    callEnd = CopyBytes(callEnd, name, nameLength);
  };
  bool rvalueReference = false;
  bool anglesUnpaired = false;
  const char* ampersand = nullptr;
  const char* start = open + 1;
  const char* close = nullptr;
  for (;;) {
    // One parameter. Only the tokens that end it matter here, and those that tell the checks of
    // its default value, its angle brackets and an rvalue reference.
    const char* declared = nullptr;
    std::int16_t declaredLength = 0;
    int angles = 0;
    // The newest '<' counted as a bracket, and the newest character that took one back: "<<",
    // "<=", "<<=" and "<=>" are operators, as C++ reads them, and open no template's brackets.
    const char* angle = nullptr;
    const char* takenBack = nullptr;
    const char* token = NextListTokenOrFail(reader, &length);
    for (; *token != ')' && *token != ','; token = NextListTokenOrFail(reader, &length)) {
      switch (*token) {
        case '=':
          if (angle != nullptr && angle == token - 1) {
            --angles;
            angle = nullptr;
            takenBack = token;
          }
          if (declared == nullptr) declared = reader->NameBefore(&declaredLength);
          break;
        case '<':
          if (angle != nullptr && angle == token - 1) {
            --angles;
            angle = nullptr;
            takenBack = token;
          } else {
            ++angles;
            angle = token;
          }
          break;
        case '>':
          if (takenBack != nullptr && takenBack == token - 1 && *takenBack == '=') break;
          if (--angles < 0) anglesUnpaired = true;
          break;
        case '&':
          if (ampersand == token - 1) rvalueReference = true;
          ampersand = token;
          break;
      }
    }
    anglesUnpaired = anglesUnpaired || angles != 0;
    std::int16_t nameLength = 0;
    const char* name = reader->NameBefore(&nameLength);
    Parameter& p = facts->items[count++];
    p.text = std::string_view(start, static_cast<std::size_t>(token - start));
    p.name = std::string_view(name, static_cast<std::size_t>(nameLength));
    p.declared = declared == nullptr
                     ? p.name
                     : std::string_view(declared, static_cast<std::size_t>(declaredLength));
    facts->angles[count - 1] = static_cast<std::int16_t>(angles);
    if (*token == ')') {
      ClearVoidName(name, &nameLength);
      if (nameLength != 0) {
        pass(name, nameLength);
      } else if (passed > 0) {
        RefuseParameterWithoutName(reader, start, declared, token);
      }
      close = token;
      break;
    }
    if (nameLength == 0) RefuseParameterWithoutName(reader, start, declared, token);
    pass(name, nameLength);
    start = token + 1;
  }
  facts->count = static_cast<std::int16_t>(count);
  facts->passedCount = static_cast<std::int16_t>(passed);
  facts->rvalueReference = rvalueReference;
  facts->anglesUnpaired = anglesUnpaired;
  std::size_t size = static_cast<std::size_t>(close - open) + 1;
  // The copy stops at a NUL.
  facts->holdsNul = DupText(texts, &record->parameterText, open, static_cast<int>(size)) < size;
  ListBytes bytes = ScanListBytes(open, close + 1, record->parameterText);
  facts->holdsUnreadableByte = bytes.unreadable;
  facts->holdsNonAscii = bytes.nonAscii;
  facts->list = std::string_view(open, size);
  // A list of names, numbers and punctuators alone, most of all, is read by the parser as a
  // compiler reads it: the lexer, dearer a byte than every scan of the parser together, is for
  // the others (bench/README.md has the figures).
  facts->lexed = bytes.unreadable || bytes.nonAscii || bytes.lexical;
  if (facts->lexed) {
    LexList(facts->list, &facts->tokens);
  } else {
    facts->tokens.count = 0;
    facts->tokens.marks = ListMarks{};
  }
  facts->balanced = !facts->holdsNul && Balanced(open, close);
  *callEnd++ = ')';
  DupText(texts, &record->callArguments, call, static_cast<int>(callEnd - call));
  return close;
}

// The two optional clauses after the parameter list differ only in their characters, their
// messages and the text they give when absent.
struct NumberClause {
  char open;
  char close;
  const char* emptyText;
  const char* expectedText;
  const char* absentText;
};

constexpr NumberClause kDefaultReturnClause = {'[', ']', message::kEmptyBracket,
                                               message::kExpectedBracket, "0"};
constexpr NumberClause kBraceValueClause = {'{', '}', message::kEmptyBrace, message::kExpectedBrace,
                                            "10"};

// The token after `last`, the last character of the declaration so far; where the input ends
// before it, a note says that a ';' is missing after `last`.
const char* TokenAfter(SpecReader* reader, const char* last) {
  reader->SetCutNote(last, note::kSemicolonMissing);
  std::int16_t length = 0;
  const char* token = NextTokenOrFail(reader, &length);
  reader->SetCutNote(nullptr, nullptr);
  return token;
}

// number clause: open digits close, or nothing; returns the token after it, and sets `*last`
// to the clause's close where there is one
const char* ParseNumberClause(SpecReader* reader, TextStore* texts, const char* token,
                              const NumberClause& clause, char** field, const char** last) {
  if (*token != clause.open) {
    DupText(texts, field, clause.absentText, static_cast<int>(std::strlen(clause.absentText)));
    return token;
  }
  std::int16_t length = 0;
  const char* digits = NextNumberOrFail(reader, &length);
  if (length == 0) SyntaxErrorAt(reader->Here(), clause.emptyText);
  DupText(texts, field, digits, length);
  const char* close = NextTokenOrFail(reader, &length);
  if (*close != clause.close) SyntaxErrorAt(reader->Here(), clause.expectedText);
  *last = close;
  return TokenAfter(reader, close);
}

}  // namespace

// declaration: [type ['&' | '*']] name '(' parameters ')' ['[' digits ']'] ['{' digits '}'] ';'
int ChannelTable::ParseChannel(SpecReader* specReader) {
  reader = specReader;
  reader->Reset();
  std::int16_t length = 0;
  const char* token = reader->NextToken(&length);
  if (token == nullptr) {
    // Only blanks may follow the last declaration: a word there is one cut off by the end.
    if (reader->ReadOnlyBlanks()) return 0;
    SyntaxErrorAt(reader->Here(), message::kUnexpectedEnd);
  }
  if (count >= kMaxChannels) ExecutionError(message::kTooManyChannels);
  current = &records[count];
  // Where the file ends before the parser knows more of the declaration.
  reader->SetCutNote(token, note::kDeclarationWithoutEnd);

  const char* untypedName =
      ParseTypeAndName(reader, &texts, current, &namePositions[count], token, length);
  const char* close = ParseParameters(reader, &texts, current, &parameters, untypedName);
  const char* last = close;
  token = TokenAfter(reader, close);
  token = ParseNumberClause(reader, &texts, token, kDefaultReturnClause, &current->defaultReturn,
                            &last);
  token = ParseNumberClause(reader, &texts, token, kBraceValueClause, &current->braceValue, &last);
  if (*token != ';') {
    // A list cut short by a function pointer, or a ';' left out at the end of a line.
    const char* open = parameters.items[0].text.data() - 1;
    Notes notes = CharacterNotes(reader, token);
    if (const char* group = FunctionPointerGroup(open, close)) {
      notes.Add(reader->NoteAt(group, note::kFunctionPointer));
    } else if (reader->PositionOf(last).line < reader->Here().line) {
      notes.Add(reader->NoteAt(last, note::kSemicolonMissing));
    }
    SyntaxErrorAt(reader->Here(), message::kExpectedSemicolon, notes);
  }
  ++count;
  return 1;
}

void ChannelTable::Release() {
  for (ChannelRecord& record : records) record = ChannelRecord();
  texts.Release();
}

}  // namespace hubgen
