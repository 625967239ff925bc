#include "reader/list_lexer.h"

#include <algorithm>
#include <cstring>

#include "reader/char_class.h"

namespace hubgen {
namespace {

struct CodePointRange {
  long first;
  long last;
};

#include "reader/xid_tables.inc"

template <std::size_t N>
bool InRanges(const CodePointRange (&ranges)[N], long codePoint) {
  const CodePointRange* end = ranges + N;
  const CodePointRange* found = std::upper_bound(
      ranges, end, codePoint, [](long c, const CodePointRange& r) { return c < r.first; });
  return found != ranges && codePoint <= found[-1].last;
}

// Blanks that may stand between a splice's backslash and its line end.
bool IsLineBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The text after phase 2, where splices are joined, with the place in the source of each of
// its characters; the source itself where it holds no splice.
class LogicalText {
 public:
  explicit LogicalText(std::string_view source) : source_(source) {
    const char* p = source.data();
    const char* const end = p + source.size();
    // Most lists hold no backslash, and nearly all none that ends a line: they are read as
    // they stand.
    bool spliced = false;
    for (const char* b = p;
         !spliced && (b = static_cast<const char*>(std::memchr(b, '\\', end - b))) != nullptr;
         ++b) {
      spliced = SpliceAt(b, end) != nullptr;
    }
    if (!spliced) {
      text_ = p;
      size_ = static_cast<int>(source.size());
      return;
    }
    for (const char* c = p; c < end;) {
      if (const char* after = *c == '\\' ? SpliceAt(c, end) : nullptr) {
        splices_[spliceCount_++] = {c, !IsLineEnd(c[1])};
        c = after;
        continue;
      }
      from_[size_] = static_cast<std::int16_t>(c - p);
      copy_[size_++] = *c++;
    }
    copy_[size_] = '\0';
    text_ = copy_;
  }

  const char* text() const { return text_; }
  int size() const { return size_; }
  // The source's bytes of the characters from `first` to before `last`.
  const char* SourceOf(int first) const {
    return text_ == copy_ ? source_.data() + (from_[first]) : source_.data() + first;
  }
  const char* SourceEnd(int last) const {
    if (last == 0) return source_.data();
    return SourceOf(last - 1) + 1;
  }

  // A splice: its backslash, and whether blanks stand before its line end.
  struct Splice {
    const char* backslash;
    bool blanks;
  };
  const Splice* splices() const { return splices_; }
  int spliceCount() const { return spliceCount_; }

 private:
  // The character after the splice whose backslash is at `c`, or null where none is there.
  static const char* SpliceAt(const char* c, const char* end) {
    const char* p = c + 1;
    while (p < end && IsLineBlank(*p)) ++p;
    if (p == end || !IsLineEnd(*p)) return nullptr;
    // A CR LF is one line end: the reader folds most of them already.
    if (*p == '\r' && p + 1 < end && p[1] == '\n') ++p;
    return p + 1;
  }

  std::string_view source_;
  const char* text_ = nullptr;
  int size_ = 0;
  char copy_[kBufferSize + 1];
  std::int16_t from_[kBufferSize + 1];
  Splice splices_[kBufferSize / 2 + 1];
  int spliceCount_ = 0;
};

// The punctuators of C++ longer than one character, each before those it begins with.
constexpr std::string_view kPunctuators[] = {
    "%:%:", "<=>", "<<=", ">>=", "...", "->*", "::", ".*", "->", "++", "--",
    "<<",   ">>",  "<=",  ">=",  "==",  "!=",  "&&", "||", "+=", "-=", "*=",
    "/=",   "%=",  "^=",  "&=",  "|=",  "##",  "<:", ":>", "<%", "%>", "%:"};
constexpr char kSingle[] = "{}[]()#;:?.~!+-*/%^&|=<>,";

class Lexer {
 public:
  Lexer(const LogicalText& text, ListTokens* tokens)
      : s_(text.text()), n_(text.size()), text_(text), out_(tokens) {}

  void Run() {
    for (int i = 0; i < n_;) {
      char c = s_[i];
      if (IsSourceBlank(c)) {
        ++i;
        continue;
      }
      if (c == '/' && i + 1 < n_ && (s_[i + 1] == '/' || s_[i + 1] == '*')) {
        i = Comment(i);
        continue;
      }
      int length = 0;
      if ((length = NameLength(i)) > 0) {
        i = NameOrLiteral(i, length);
      } else if (IsDigit(c) || (c == '.' && i + 1 < n_ && IsDigit(s_[i + 1]))) {
        i = Number(i);
      } else if (c == '"' || c == '\'') {
        i = Literal(i, i);
      } else if ((length = PunctuatorLength(i)) > 0) {
        Add(i, i + length, TokenKind::kPunctuator);
        i += length;
      } else {
        int end = i + std::max(1, CharacterLength(i));
        Add(i, end, TokenKind::kStray);
        i = end;
      }
    }
  }

 private:
  void Add(int first, int last, TokenKind kind, bool open = false) {
    ListToken& token = out_->items[out_->count++];
    token.begin = text_.SourceOf(first);
    token.length = static_cast<std::int16_t>(text_.SourceEnd(last) - token.begin);
    token.kind = kind;
    token.open = open;
  }

  // The bytes of the UTF-8 character at `i`, 0 where none begins there.
  int CharacterLength(int i) const {
    return static_cast<int>(Utf8Length(reinterpret_cast<const unsigned char*>(s_ + i),
                                       reinterpret_cast<const unsigned char*>(s_ + n_)));
  }
  long CodePoint(int i, int length) const {
    auto byte = [this, i](int k) { return static_cast<unsigned char>(s_[i + k]); };
    long value = byte(0) & (0x7F >> length);
    for (int k = 1; k < length; ++k) value = (value << 6) | (byte(k) & 0x3F);
    return value;
  }

  // The length of the character of a name at `i`, where one stands there that may begin a name
  // (`first`) or go on with one; 0 where none does. A universal character name counts by the
  // character it names.
  int NameCharacter(int i, bool first) const {
    char c = s_[i];
    auto ascii = static_cast<unsigned char>(c) < 0x80;
    if (ascii && c != '\\') {
      bool letter = IsIdentifierStart(c) || c == '$';
      return letter || (!first && IsDigit(c)) ? 1 : 0;
    }
    if (c == '\\') {
      if (i + 1 >= n_ || (s_[i + 1] != 'u' && s_[i + 1] != 'U')) return 0;
      int digits = s_[i + 1] == 'u' ? 4 : 8;
      if (i + 2 + digits > n_) return 0;
      long value = 0;
      for (int k = 0; k < digits; ++k) {
        char h = s_[i + 2 + k];
        if (!IsHexDigit(h)) return 0;
        value = value * 16 + (IsDigit(h) ? h - '0' : (h | 0x20) - 'a' + 10);
      }
      bool taken = value >= 0x80 && (first ? IsNameStart(value) : IsNameContinue(value));
      return taken ? 2 + digits : 0;
    }
    int length = CharacterLength(i);
    if (length == 0) return 0;
    long value = CodePoint(i, length);
    return (first ? IsNameStart(value) : IsNameContinue(value)) ? length : 0;
  }

  // The length of the name at `i`, 0 where none begins there.
  int NameLength(int i) const {
    int step = NameCharacter(i, true);
    if (step == 0) return 0;
    int end = i + step;
    while (end < n_ && (step = NameCharacter(end, false)) > 0) end += step;
    return end - i;
  }

  int Comment(int i) {
    if (out_->marks.comment == nullptr) out_->marks.comment = text_.SourceOf(i);
    if (s_[i + 1] == '/') {
      while (i < n_ && !IsLineEnd(s_[i])) ++i;
      return i;
    }
    for (i += 2; i + 1 < n_; ++i) {
      if (s_[i] == '*' && s_[i + 1] == '/') return i + 2;
    }
    return n_;
  }

  // A name, or the encoding prefix of the literal that follows it at once.
  int NameOrLiteral(int i, int length) {
    std::string_view word(s_ + i, static_cast<std::size_t>(length));
    int after = i + length;
    char next = after < n_ ? s_[after] : '\0';
    if (next == '"' &&
        (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR")) {
      return RawString(i, after);
    }
    if ((next == '"' || next == '\'') &&
        (word == "u8" || word == "u" || word == "U" || word == "L")) {
      return Literal(i, after);
    }
    Add(i, after, TokenKind::kName);
    return after;
  }

  // The suffix a literal may end in: a name right after its closing quote.
  int Suffix(int i) const { return i + NameLength(i); }

  // A character or string literal whose quote is at `quote`, its prefix from `first`.
  int Literal(int first, int quote) {
    const char close = s_[quote];
    TokenKind kind = close == '"' ? TokenKind::kString : TokenKind::kCharacter;
    for (int i = quote + 1; i < n_; ++i) {
      if (s_[i] == close) {
        int end = Suffix(i + 1);
        Add(first, end, kind);
        return end;
      }
      if (IsLineEnd(s_[i])) break;
      if (s_[i] == '\\' && i + 1 < n_ && !IsLineEnd(s_[i + 1])) ++i;
    }
    // No closing quote on its line: the token ends there.
    int end = quote + 1;
    while (end < n_ && !IsLineEnd(s_[end])) ++end;
    Add(first, end, kind, true);
    return end;
  }

  // R"delimiter( ... )delimiter", which may hold line ends; its '"' at `quote`.
  int RawString(int first, int quote) {
    int open = quote + 1;
    while (open < n_ && open - quote - 1 <= 16 && s_[open] != '(' && s_[open] != ')' &&
           s_[open] != '\\' && !IsSourceBlank(s_[open]) && s_[open] != '"') {
      ++open;
    }
    if (open < n_ && s_[open] == '(' && open - quote - 1 <= 16) {
      std::string_view delimiter(s_ + quote + 1, static_cast<std::size_t>(open - quote - 1));
      const int size = static_cast<int>(delimiter.size());
      for (int i = open + 1; i + size + 1 < n_; ++i) {
        if (s_[i] == ')' && std::string_view(s_ + i + 1, delimiter.size()) == delimiter &&
            s_[i + 1 + size] == '"') {
          int end = Suffix(i + size + 2);
          Add(first, end, TokenKind::kString);
          return end;
        }
      }
    }
    Add(first, n_, TokenKind::kString, true);
    return n_;
  }

  // pp-number: digit or '.' digit, then digits, name characters, "'" before either, '.', and
  // e, E, p or P before a sign.
  int Number(int i) {
    int end = i + 1;
    while (end < n_) {
      char c = s_[end];
      if ((c == 'e' || c == 'E' || c == 'p' || c == 'P') && end + 1 < n_ &&
          (s_[end + 1] == '+' || s_[end + 1] == '-')) {
        end += 2;
      } else if (c == '.') {
        ++end;
      } else if (c == '\'' && end + 1 < n_ && NameCharacter(end + 1, false) > 0) {
        end += 1 + NameCharacter(end + 1, false);
      } else if (int step = NameCharacter(end, false)) {
        end += step;
      } else {
        break;
      }
    }
    Add(i, end, TokenKind::kNumber);
    return end;
  }

  int PunctuatorLength(int i) const {
    std::string_view rest(s_ + i, static_cast<std::size_t>(n_ - i));
    // "<::" is '<' and "::" unless ':' or '>' follows it: std::vector<::Point>.
    if (rest.substr(0, 3) == "<::" && (rest.size() == 3 || (rest[3] != ':' && rest[3] != '>'))) {
      return 1;
    }
    for (std::string_view p : kPunctuators) {
      if (rest.substr(0, p.size()) == p) return static_cast<int>(p.size());
    }
    return std::strchr(kSingle, s_[i]) != nullptr && s_[i] != '\0' ? 1 : 0;
  }

  const char* s_;
  int n_;
  const LogicalText& text_;
  ListTokens* out_;
};

// The first trigraph of `text`, or null.
const char* FindTrigraph(std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while ((p = static_cast<const char*>(std::memchr(p, '?', end - p))) != nullptr) {
    if (end - p >= 3 && p[1] == '?' && std::strchr("=/'()!<>-", p[2]) != nullptr && p[2]) {
      return p;
    }
    ++p;
  }
  return nullptr;
}

// The first of U+202A to U+202E and U+2066 to U+2069 in `text`, or null: E2 80 AA to AE, and
// E2 81 A6 to A9.
const char* FindBidiControl(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = p + text.size();
  while ((p = static_cast<const unsigned char*>(std::memchr(p, 0xE2, end - p))) != nullptr) {
    if (end - p >= 3 && ((p[1] == 0x80 && p[2] >= 0xAA && p[2] <= 0xAE) ||
                         (p[1] == 0x81 && p[2] >= 0xA6 && p[2] <= 0xA9))) {
      return reinterpret_cast<const char*>(p);
    }
    ++p;
  }
  return nullptr;
}

}  // namespace

bool IsNameStart(long codePoint) {
  if (codePoint < 0x80) return IsIdentifierStart(static_cast<char>(codePoint)) || codePoint == '$';
  return InRanges(kXIDStart, codePoint);
}

bool IsNameContinue(long codePoint) {
  if (codePoint < 0x80) {
    return IsIdentifierChar(static_cast<char>(codePoint)) || codePoint == '$';
  }
  return InRanges(kXIDContinue, codePoint);
}

void LexList(std::string_view text, ListTokens* tokens) {
  tokens->count = 0;
  tokens->marks = ListMarks{};
  LogicalText logical(text);
  Lexer(logical, tokens).Run();
  // A splice joined inside a literal keeps the literal as the compilers read it; the first other
  // one is marked, or one with blanks before its line end anywhere.
  const ListToken* token = tokens->items;
  const ListToken* const last = tokens->items + tokens->count;
  for (int k = 0; k < logical.spliceCount(); ++k) {
    const LogicalText::Splice& splice = logical.splices()[k];
    const char* at = splice.backslash;
    while (token != last && token->begin + token->length <= at) ++token;
    bool inLiteral = token != last && token->begin < at &&
                     (token->kind == TokenKind::kString || token->kind == TokenKind::kCharacter);
    if (!inLiteral || splice.blanks) {
      tokens->marks.splice = at;
      tokens->marks.spliceBlanks = splice.blanks;
      break;
    }
  }
  tokens->marks.trigraph = FindTrigraph(text);
  tokens->marks.bidiControl = FindBidiControl(text);
}

}  // namespace hubgen
