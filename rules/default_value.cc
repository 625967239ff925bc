#include "rules/default_value.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "reader/char_class.h"
#include "reader/list_lexer.h"

namespace hubgen {

// Measured with each compiler's -dM -E: g++ for x86-64, aarch64 and s390x Linux, MinGW-w64's
// g++ for Windows.
const DataModel kDataModels[] = {
    {"x86-64 Linux", 64, true, 32, true},
    {"aarch64 Linux", 64, false, 32, false},
    {"s390x Linux", 64, false, 32, true},
    {"Windows", 32, true, 16, false},
};
const int kDataModelCount = static_cast<int>(std::size(kDataModels));

namespace {

// An integer type: its width, its sign and its rank, which orders the conversions between
// types. wchar_t and the charN_t types take the rank of a char: each promotes as its width
// says.
struct IntegerType {
  int bits;
  bool isSigned;
  int rank;
};

enum Rank { kBoolRank, kCharRank, kShortRank, kIntRank, kLongRank, kLongLongRank };

constexpr IntegerType kBool{1, false, kBoolRank};
constexpr IntegerType kInt{32, true, kIntRank};
constexpr IntegerType kUnsignedInt{32, false, kIntRank};
constexpr IntegerType kLongLong{64, true, kLongLongRank};
constexpr IntegerType kUnsignedLongLong{64, false, kLongLongRank};

bool operator==(IntegerType a, IntegerType b) {
  return a.bits == b.bits && a.isSigned == b.isSigned && a.rank == b.rank;
}

// A value of an arithmetic type. An integer's bits fill 64, sign-extended for a signed type, so
// that they are its value as an int64_t or a uint64_t. A float's value stands in the double.
struct Value {
  enum Kind { kInteger, kFloat, kDouble } kind = kInteger;
  IntegerType type = kInt;
  std::uint64_t bits = 0;
  double real = 0;

  bool Negative() const { return kind == kInteger ? type.isSigned && Signed() < 0 : real < 0; }
  std::int64_t Signed() const { return static_cast<std::int64_t>(bits); }
  bool Truth() const { return kind == kInteger ? bits != 0 : real != 0; }
};

// The same value: the same sign and the same bits.
bool SameValue(const Value& a, const Value& b) {
  if ((a.kind == Value::kInteger) != (b.kind == Value::kInteger)) return false;
  if (a.kind != Value::kInteger) return a.real == b.real;
  return a.Negative() == b.Negative() && a.bits == b.bits;
}

std::uint64_t Mask(int bits) { return bits >= 64 ? UINT64_MAX : (std::uint64_t{1} << bits) - 1; }

// `bits` cut to the width of `type` and filled out again, as a conversion to it does.
std::uint64_t Fit(std::uint64_t bits, IntegerType type) {
  if (type.bits == 1) return bits != 0;
  bits &= Mask(type.bits);
  if (type.isSigned && type.bits < 64 && (bits >> (type.bits - 1)) != 0) bits |= ~Mask(type.bits);
  return bits;
}

// Whether `to` holds the value whose 64 bits are `bits`, negative where `negative`.
bool Holds(IntegerType to, std::uint64_t bits, bool negative) {
  if (negative) return to.isSigned && Fit(bits, to) == bits;
  int valueBits = to.isSigned ? to.bits - 1 : to.bits;
  return valueBits >= 64 || bits >> valueBits == 0;
}

// The result of working a default out on one platform.
enum class Outcome {
  kValue,
  kNamed,  // it names something, or is no expression of literals: the user's own
  kFault,  // it overflows, shifts out of range, divides by zero, or is outside a range
};

// The binary operators by their precedence, the loosest first; the alternative spellings too.
struct BinaryOperator {
  const char* spelled;
  int precedence;
  char op;  // one character for each: '&' for &&, '|' for ||, 'L' for <<, and so on
};
constexpr BinaryOperator kBinaryOperators[] = {
    {"||", 1, 'o'},    {"or", 1, 'o'}, {"&&", 2, 'a'},     {"and", 2, 'a'}, {"|", 3, '|'},
    {"bitor", 3, '|'}, {"^", 4, '^'},  {"xor", 4, '^'},    {"&", 5, '&'},   {"bitand", 5, '&'},
    {"==", 6, '='},    {"!=", 6, '!'}, {"not_eq", 6, '!'}, {"<", 7, '<'},   {">", 7, '>'},
    {"<=", 7, 'l'},    {">=", 7, 'g'}, {"<<", 8, 'L'},     {">>", 8, 'R'},  {"+", 9, '+'},
    {"-", 9, '-'},     {"*", 10, '*'}, {"/", 10, '/'},     {"%", 10, '%'},
};

// The words of a built-in arithmetic type, as a cast spells it.
constexpr const char* kTypeWords[] = {
    "signed",   "unsigned", "short", "int",   "long",   "char",  "wchar_t",  "char8_t",
    "char16_t", "char32_t", "bool",  "float", "double", "const", "volatile",
};

// The value of a digit of any base up to 16; 99 for a character that is none.
unsigned DigitValue(char c) {
  if (IsDigit(c)) return static_cast<unsigned>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
  return 99;
}

bool IsTypeWord(std::string_view word) {
  for (const char* w : kTypeWords) {
    if (word == w) return true;
  }
  return false;
}

// A default's tokens worked out on one platform, by a parse from the loosest operator down.
// Each step gives the value and type C++ gives its operands, with the standard's promotions and
// conversions.
class Evaluator {
 public:
  Evaluator(const ListTokens& tokens, const DataModel& model) : tokens_(tokens), model_(model) {}

  // Works the default out, into `*source`, and converts it to `target`, the parameter's type,
  // into `*received`.
  Outcome Run(IntegerType target, Value* source, Value* received) {
    *source = Conditional();
    if (at_ != tokens_.count) Name();
    if (Stopped()) return outcome_;
    Value type;
    type.type = target;
    *received = Convert(*source, type);
    return outcome_;
  }

 private:
  // The types this platform chooses.
  IntegerType Char() const { return {8, model_.charSigned, kCharRank}; }
  IntegerType WideChar() const { return {model_.wcharBits, model_.wcharSigned, kCharRank}; }
  IntegerType Long(bool isSigned) const { return {model_.longBits, isSigned, kLongRank}; }
  // size_t, and the signed type of its width.
  IntegerType Size(bool isSigned) const {
    return model_.longBits == 64 ? Long(isSigned) : IntegerType{64, isSigned, kLongLongRank};
  }

  bool Stopped() const { return outcome_ == Outcome::kNamed; }
  Value Name() {
    outcome_ = Outcome::kNamed;
    return {};
  }
  Value Fault() {
    if (outcome_ == Outcome::kValue) outcome_ = Outcome::kFault;
    return {};
  }

  const ListToken* Peek() const { return at_ < tokens_.count ? &tokens_.items[at_] : nullptr; }
  std::string_view Text(const ListToken& t) const {
    return {t.begin, static_cast<std::size_t>(t.length)};
  }
  bool PeekIs(std::string_view spelled, int ahead = 0) const {
    int i = at_ + ahead;
    return i < tokens_.count && tokens_.items[i].kind != TokenKind::kString &&
           tokens_.items[i].kind != TokenKind::kCharacter && Text(tokens_.items[i]) == spelled;
  }
  bool Take(std::string_view spelled) {
    if (!PeekIs(spelled)) return false;
    ++at_;
    return true;
  }
  void Expect(std::string_view spelled) {
    if (!Take(spelled)) Name();
  }

  // conditional: logical-or [? conditional : conditional]
  Value Conditional() {
    Value condition = Binary(1);
    if (Stopped() || !Take("?")) return condition;
    Value chosen = Conditional();
    Expect(":");
    Value other = Conditional();
    if (Stopped()) return {};
    if (chosen.kind == other.kind &&
        (chosen.kind != Value::kInteger || chosen.type == other.type)) {
      return condition.Truth() ? chosen : other;
    }
    Common(&chosen, &other);
    return condition.Truth() ? chosen : other;
  }

  // binary: unary {operator binary}, each operator binding its right side as tight as itself
  Value Binary(int precedence) {
    Value left = Unary();
    while (!Stopped()) {
      const BinaryOperator* found = nullptr;
      for (const BinaryOperator& b : kBinaryOperators) {
        if (PeekIs(b.spelled)) found = &b;
      }
      if (found == nullptr || found->precedence < precedence) break;
      ++at_;
      Value right = Binary(found->precedence + 1);
      if (Stopped()) break;
      left = Apply(found->op, left, right);
    }
    return left;
  }

  // unary: + - ! ~ (or not, compl) unary | ( type ) unary | primary
  Value Unary() {
    if (Stopped()) return {};
    // Every nested operand passes through here. One nested deeper than any person writes is
    // left alone, so that the parse needs little stack on every platform.
    if (depth_ == kMaxDepth) return Name();
    ++depth_;
    Value v = UnaryOperand();
    --depth_;
    return v;
  }

  Value UnaryOperand() {
    if (Take("+")) return Promote(Unary());
    if (Take("-")) return Negate(Unary());
    if (Take("!") || Take("not")) return Boolean(!Unary().Truth());
    if (Take("~") || Take("compl")) return Complement(Unary());
    if (CastAhead()) {
      ++at_;
      Value cast = TypeFromWords();
      Expect(")");
      Value operand = Unary();
      return Stopped() ? Value{} : Convert(operand, cast);
    }
    return Primary();
  }

  // Whether a C-style cast stands here: '(', the words of a type, ')'.
  bool CastAhead() const {
    if (!PeekIs("(")) return false;
    int i = at_ + 1;
    while (i < tokens_.count && tokens_.items[i].kind == TokenKind::kName &&
           IsTypeWord(Text(tokens_.items[i]))) {
      ++i;
    }
    return i > at_ + 1 && PeekIs(")", i - at_);
  }

  // primary: literal | true | false | ( conditional ) | type ( [conditional] ) | type { [..] }
  Value Primary() {
    const ListToken* t = Peek();
    if (t == nullptr) return Name();
    ++at_;
    std::string_view text = Text(*t);
    if (text.find_first_of("\r\n") != std::string_view::npos) return Name();
    switch (t->kind) {
      case TokenKind::kNumber:
        return Number(text);
      case TokenKind::kCharacter:
        return Character(text);
      case TokenKind::kName:
        if (text == "true" || text == "false") return Boolean(text == "true");
        if (IsTypeWord(text) && text != "const" && text != "volatile") {
          --at_;
          return FunctionalCast();
        }
        return Name();
      case TokenKind::kPunctuator:
        if (text == "(") {
          Value inner = Conditional();
          Expect(")");
          return inner;
        }
        return Name();
      default:
        return Name();
    }
  }

  // A type of one word, then its operand in parentheses or braces: long(x), char{}.
  Value FunctionalCast() {
    Value type = TypeFromWords(1);
    bool braced = PeekIs("{");
    if (!Take("(") && !Take("{")) return Name();
    const char* close = braced ? "}" : ")";
    Value operand = Boolean(false);
    if (!PeekIs(close)) operand = Conditional();
    Expect(close);
    if (Stopped()) return {};
    // Braces refuse a narrowing: a floating value to an integer, or an integer the type does
    // not hold.
    if (braced && type.kind == Value::kInteger &&
        (operand.kind != Value::kInteger || !Holds(type.type, operand.bits, operand.Negative()))) {
      return Fault();
    }
    return Convert(operand, type);
  }

  // The type named by the words from here, at most `most` of them, as a value of it.
  Value TypeFromWords(int most = 16) {
    int signs = 0, unsigns = 0, shorts = 0, longs = 0, ints = 0, chars = 0, floats = 0, doubles = 0,
        others = 0;
    std::string_view other;
    for (int n = 0; n < most && Peek() != nullptr && IsTypeWord(Text(*Peek())); ++n) {
      std::string_view w = Text(*Peek());
      ++at_;
      signs += w == "signed";
      unsigns += w == "unsigned";
      shorts += w == "short";
      longs += w == "long";
      ints += w == "int";
      chars += w == "char";
      floats += w == "float";
      doubles += w == "double";
      if (w == "wchar_t" || w == "char8_t" || w == "char16_t" || w == "char32_t" || w == "bool") {
        ++others;
        other = w;
      }
    }
    int sign = signs + unsigns, integer = shorts + longs + ints;
    Value v;
    if (others > 0) {
      if (others + sign + integer + chars + floats + doubles > 1) return Name();
      v.type = other == "bool"       ? kBool
               : other == "wchar_t"  ? WideChar()
               : other == "char8_t"  ? IntegerType{8, false, kCharRank}
               : other == "char16_t" ? IntegerType{16, false, kCharRank}
                                     : IntegerType{32, false, kCharRank};
    } else if (floats + doubles > 0) {
      // long double has as many bits as each platform gives it: the user's own.
      if (floats + doubles + sign + integer + chars > 1) return Name();
      v.kind = floats > 0 ? Value::kFloat : Value::kDouble;
    } else if (chars > 0) {
      if (chars > 1 || sign > 1 || integer > 0) return Name();
      v.type = signs     ? IntegerType{8, true, kCharRank}
               : unsigns ? IntegerType{8, false, kCharRank}
                         : Char();
    } else {
      if (sign + integer == 0 || sign > 1 || shorts > 1 || ints > 1 || longs > 2 ||
          (shorts > 0 && longs > 0)) {
        return Name();
      }
      bool isSigned = unsigns == 0;
      v.type = shorts       ? IntegerType{16, isSigned, kShortRank}
               : longs == 1 ? Long(isSigned)
               : longs == 2 ? IntegerType{64, isSigned, kLongLongRank}
                            : IntegerType{32, isSigned, kIntRank};
    }
    return v;
  }

  // An integer or floating literal: a pp-number.
  Value Number(std::string_view text) {
    bool hex = text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    bool floating = hex ? text.find_first_of("pP") != std::string_view::npos
                        : text.find_first_of(".eE") != std::string_view::npos;
    return floating ? Floating(text, hex) : Integer(text);
  }

  // An integer literal: decimal, octal, hex or binary digits, with ' between two digits, and a
  // suffix of u, l, ll or z, u before or after the others. Its type is the first of the
  // standard's list for the suffix that holds its value.
  Value Integer(std::string_view text) {
    std::uint64_t value = 0;
    bool tooLarge = false;
    std::size_t i = 0;
    unsigned base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
      base = 16, i = 2;
    } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'b' || text[1] == 'B')) {
      base = 2, i = 2;
    } else if (text.size() > 1 && text[0] == '0') {
      // Octal, a digit separator after its leading 0 included: 0'17 is 15.
      base = 8;
    }
    std::size_t digits = 0;
    for (; i < text.size(); ++i) {
      char c = text[i];
      if (c == '\'' && digits > 0 && i + 1 < text.size() && text[i + 1] != '\'') continue;
      unsigned digit = DigitValue(c);
      if (digit >= base) break;
      tooLarge = tooLarge || value > (UINT64_MAX - digit) / base;
      value = value * base + digit;
      ++digits;
    }
    if (digits == 0 || text[i - 1] == '\'') return Name();
    std::string_view suffix = text.substr(i);
    auto take = [&suffix](std::string_view lower, std::string_view upper) {
      bool taken =
          suffix.substr(0, lower.size()) == lower || suffix.substr(0, upper.size()) == upper;
      if (taken) suffix.remove_prefix(lower.size());
      return taken;
    };
    bool isUnsigned = take("u", "U");
    int longs = take("ll", "LL") ? 2 : take("l", "L") ? 1 : 0;
    bool size = longs == 0 && take("z", "Z");
    if (!isUnsigned) isUnsigned = take("u", "U");
    if (!suffix.empty()) return Name();
    if (tooLarge) return Fault();
    // The standard's lists: a decimal literal takes only signed types unless its suffix has u.
    bool decimal = base == 10;
    IntegerType list[6];
    int n = 0;
    auto add = [&](IntegerType type, bool fits) {
      if (fits) list[n++] = type;
    };
    if (size) {
      add(Size(true), !isUnsigned);
      add(Size(false), isUnsigned || !decimal);
    } else {
      add(kInt, !isUnsigned && longs == 0);
      add(kUnsignedInt, longs == 0 && (isUnsigned || !decimal));
      add(Long(true), !isUnsigned && longs <= 1);
      add(Long(false), longs <= 1 && (isUnsigned || !decimal));
      add(kLongLong, !isUnsigned);
      add(kUnsignedLongLong, isUnsigned || !decimal);
    }
    for (int k = 0; k < n; ++k) {
      if (Holds(list[k], value, false)) return Integral(list[k], value);
    }
    return Fault();
  }

  // A floating literal, decimal or hex, with ' between digits: a double, or a float with the
  // suffix f. A long double, or another suffix, is the user's own.
  Value Floating(std::string_view text, bool hex) {
    std::string kept;
    for (std::size_t i = hex ? 2 : 0; i < text.size(); ++i) {
      if (text[i] != '\'') kept += text[i];
    }
    const char* digits = kept.data();
    const char* end = digits + kept.size();
    std::chars_format format = hex ? std::chars_format::hex : std::chars_format::general;
    std::string_view suffix;
    Value v;
    auto read = [&](auto* number) {
      std::from_chars_result r = std::from_chars(digits, end, *number, format);
      suffix = {r.ptr, static_cast<std::size_t>(end - r.ptr)};
      return r.ec;
    };
    double d = 0;
    float f = 0;
    std::errc error = read(&d);
    if (suffix == "f" || suffix == "F") {
      // Read again as a float, so that it is rounded once.
      error = read(&f);
      d = f;
      suffix = suffix.substr(1);
      v.kind = Value::kFloat;
    } else {
      v.kind = Value::kDouble;
    }
    if (!suffix.empty() || error == std::errc::invalid_argument) return Name();
    if (error != std::errc()) return Fault();
    v.real = d;
    return v;
  }

  // A character literal: its prefix, one character or escape, and no suffix of the user's.
  Value Character(std::string_view text) {
    std::size_t quote = text.find('\'');
    std::string_view prefix = text.substr(0, quote);
    std::size_t close = text.rfind('\'');
    if (close == quote || close + 1 != text.size()) return Name();
    std::string_view body = text.substr(quote + 1, close - quote - 1);
    if (prefix != "" && prefix != "L" && prefix != "u" && prefix != "U" && prefix != "u8") {
      return Name();
    }
    IntegerType type = prefix == "L"    ? WideChar()
                       : prefix == "u"  ? IntegerType{16, false, kCharRank}
                       : prefix == "U"  ? IntegerType{32, false, kCharRank}
                       : prefix == "u8" ? IntegerType{8, false, kCharRank}
                                        : Char();
    std::uint64_t unit = 0, codePoint = 0;
    bool numeric = false;
    std::size_t used = 0;
    if (!ReadCharacter(body, &unit, &numeric, &used) || used != body.size()) return Name();
    codePoint = unit;
    // A numeric escape is a code unit as it stands; a character is encoded, and must be one
    // code unit: UTF-8 for char and char8_t, UTF-16 for char16_t and Windows' wchar_t.
    std::uint64_t largest = prefix == "L" ? 0xFFFFFFFF : Mask(type.bits);
    if (!numeric) {
      if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return Name();
      largest = type.bits == 8 ? 0x7F : largest;
    }
    if (codePoint > largest) return Name();
    // Only Windows' wchar_t holds less than the largest a wchar_t holds elsewhere.
    if (codePoint > Mask(type.bits)) return Fault();
    return Integral(type, Fit(codePoint, type));
  }

  // Reads one character of a literal's body: an escape, or a character in UTF-8. `*numeric` is
  // set for an octal or hex escape, whose value is a code unit. False for what is no
  // character, or one of the escapes a compiler may read its own way (\N{...}, \e).
  static bool ReadCharacter(std::string_view body, std::uint64_t* value, bool* numeric,
                            std::size_t* used) {
    *numeric = false;
    if (body.empty()) return false;
    auto number = [&](std::size_t from, std::size_t most, unsigned base, bool braced) {
      std::size_t i = from + braced;
      std::uint64_t v = 0;
      std::size_t n = 0;
      for (; i < body.size() && n < most; ++i, ++n) {
        char c = body[i];
        unsigned digit = DigitValue(c);
        if (digit >= base) break;
        if (v > 0xFFFFFFFFFF) return false;
        v = v * base + digit;
      }
      if (n == 0) return false;
      if (braced) {
        if (i == body.size() || body[i] != '}') return false;
        ++i;
      }
      *value = v;
      *used = i;
      return true;
    };
    unsigned char first = static_cast<unsigned char>(body[0]);
    if (first != '\\') {
      // One character in UTF-8.
      int length = first < 0x80         ? 1
                   : (first >> 5) == 6  ? 2
                   : (first >> 4) == 14 ? 3
                   : (first >> 3) == 30 ? 4
                                        : 0;
      if (length == 0 || body.size() < static_cast<std::size_t>(length)) return false;
      std::uint64_t v = length == 1 ? first : first & (0x7F >> length);
      for (int k = 1; k < length; ++k) {
        unsigned char c = static_cast<unsigned char>(body[k]);
        if ((c >> 6) != 2) return false;
        v = v << 6 | (c & 0x3F);
      }
      *value = v;
      *used = static_cast<std::size_t>(length);
      return true;
    }
    if (body.size() < 2) return false;
    char e = body[1];
    static constexpr char kSimple[] = "'\"?\\abfnrtv";
    static constexpr unsigned char kSimpleValues[] = {0x27, 0x22, 0x3F, 0x5C, 7,   8,
                                                      0x0C, 0x0A, 0x0D, 0x09, 0x0B};
    if (const char* s = std::strchr(kSimple, e); s != nullptr && e != '\0') {
      *value = kSimpleValues[s - kSimple];
      *used = 2;
      return true;
    }
    bool braced = body.size() > 2 && body[2] == '{';
    if (e >= '0' && e <= '7') {
      *numeric = true;
      return number(1, 3, 8, false);
    }
    if (e == 'o' && braced) {
      *numeric = true;
      return number(2, SIZE_MAX, 8, true);
    }
    if (e == 'x') {
      *numeric = true;
      return number(2, SIZE_MAX, 16, braced);
    }
    if (e == 'u' || e == 'U') {
      std::size_t length = braced ? SIZE_MAX : e == 'u' ? 4 : 8;
      if (!number(2, length, 16, braced)) return false;
      return braced || *used == 2 + length;
    }
    return false;
  }

  // The usual arithmetic conversions: both operands to their common type.
  void Common(Value* a, Value* b) {
    if (a->kind != Value::kInteger || b->kind != Value::kInteger) {
      Value type;
      type.kind =
          a->kind == Value::kDouble || b->kind == Value::kDouble ? Value::kDouble : Value::kFloat;
      *a = Convert(*a, type);
      *b = Convert(*b, type);
      return;
    }
    *a = Promote(*a);
    *b = Promote(*b);
    IntegerType x = a->type, y = b->type, common;
    if (x == y) {
      common = x;
    } else if (x.isSigned == y.isSigned) {
      common = x.rank > y.rank ? x : y;
    } else {
      IntegerType u = x.isSigned ? y : x, s = x.isSigned ? x : y;
      common = u.rank >= s.rank ? u : s.bits > u.bits ? s : IntegerType{s.bits, false, s.rank};
    }
    a->type = b->type = common;
    a->bits = Fit(a->bits, common);
    b->bits = Fit(b->bits, common);
  }

  static Value Integral(IntegerType type, std::uint64_t bits) {
    Value v;
    v.type = type;
    v.bits = bits;
    return v;
  }
  static Value Boolean(bool truth) { return Integral(kBool, truth); }

  // The integral promotions: a type below int to int where int holds its values, else to
  // unsigned int.
  static Value Promote(Value v) {
    if (v.kind != Value::kInteger || v.type.rank >= kIntRank) return v;
    v.type = v.type.bits < 32 || (v.type.bits == 32 && v.type.isSigned) ? kInt : kUnsignedInt;
    return v;
  }

  // `v` converted to the type of `to`: a floating value to an integer loses its fraction, and
  // must lie within the integer's range; an integer to a narrower one keeps its low bits.
  Value Convert(const Value& v, const Value& to) {
    Value r = to;
    if (to.kind == Value::kInteger) {
      if (v.kind == Value::kInteger) {
        r.bits = Fit(v.bits, to.type);
        return r;
      }
      if (to.type == kBool) return Boolean(v.real != 0);
      double whole = std::trunc(v.real);
      double top = std::ldexp(1.0, to.type.isSigned ? to.type.bits - 1 : to.type.bits);
      double bottom = to.type.isSigned ? -top : 0;
      if (!(whole >= bottom && whole < top)) return Fault();
      r.bits = whole < 0 ? static_cast<std::uint64_t>(static_cast<std::int64_t>(whole))
                         : static_cast<std::uint64_t>(whole);
      r.bits = Fit(r.bits, to.type);
      return r;
    }
    if (v.kind == Value::kInteger) {
      bool negative = v.Negative();
      if (to.kind == Value::kFloat) {
        r.real = negative ? static_cast<float>(v.Signed()) : static_cast<float>(v.bits);
      } else {
        r.real = negative ? static_cast<double>(v.Signed()) : static_cast<double>(v.bits);
      }
      return r;
    }
    r.real = to.kind == Value::kFloat ? Rounded(v.real) : v.real;
    return std::isfinite(r.real) ? r : Fault();
  }

  // `x` as a float, where a float holds it.
  // Past the float's overflow bound, halfway between its largest value and 2^128, no float holds
  // it.
  static double Rounded(double x) {
    const double kOverflow = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    return std::fabs(x) < kOverflow ? static_cast<double>(static_cast<float>(x)) : HUGE_VAL;
  }

  Value Negate(Value v) {
    if (Stopped()) return {};
    v = Promote(v);
    if (v.kind != Value::kInteger) {
      v.real = -v.real;
      return v;
    }
    if (v.type.isSigned && v.bits == Fit(std::uint64_t{1} << (v.type.bits - 1), v.type)) {
      return Fault();
    }
    v.bits = Fit(~v.bits + 1, v.type);
    return v;
  }

  Value Complement(Value v) {
    if (Stopped()) return {};
    if (v.kind != Value::kInteger) return Name();
    v = Promote(v);
    v.bits = Fit(~v.bits, v.type);
    return v;
  }

  Value Apply(char op, Value a, Value b) {
    switch (op) {
      case 'o':
        return Boolean(a.Truth() || b.Truth());
      case 'a':
        return Boolean(a.Truth() && b.Truth());
      case 'L':
      case 'R':
        return Shift(op, Promote(a), Promote(b));
      default:
        break;
    }
    Common(&a, &b);
    if (Stopped()) return {};
    if (a.kind != Value::kInteger) return Floating(op, a, b);
    bool isSigned = a.type.isSigned;
    std::int64_t x = a.Signed(), y = b.Signed();
    std::uint64_t u = a.bits, w = b.bits;
    auto compare = [&](int sign) {
      int order = isSigned ? (x > y) - (x < y) : (u > w) - (u < w);
      return Boolean(order == sign);
    };
    Value r = a;
    switch (op) {
      case '=':
        return Boolean(u == w);
      case '!':
        return Boolean(u != w);
      case '<':
        return compare(-1);
      case '>':
        return compare(1);
      case 'l':
        return Boolean(!compare(1).Truth());
      case 'g':
        return Boolean(!compare(-1).Truth());
      case '|':
        r.bits = u | w;
        return r;
      case '^':
        r.bits = u ^ w;
        return r;
      case '&':
        r.bits = u & w;
        return r;
      default:
        break;
    }
    if (!isSigned) {
      if ((op == '/' || op == '%') && w == 0) return Fault();
      std::uint64_t result = op == '+'   ? u + w
                             : op == '-' ? u - w
                             : op == '*' ? u * w
                             : op == '/' ? u / w
                                         : u % w;
      r.bits = Fit(result, a.type);
      return r;
    }
    std::int64_t result = 0;
    bool overflow = false;
    switch (op) {
      case '+':
        overflow = __builtin_add_overflow(x, y, &result);
        break;
      case '-':
        overflow = __builtin_sub_overflow(x, y, &result);
        break;
      case '*':
        overflow = __builtin_mul_overflow(x, y, &result);
        break;
      default:
        if (y == 0 || (x == INT64_MIN && y == -1)) return Fault();
        result = op == '/' ? x / y : x % y;
        break;
    }
    r.bits = static_cast<std::uint64_t>(result);
    if (overflow || Fit(r.bits, a.type) != r.bits) return Fault();
    return r;
  }

  Value Floating(char op, const Value& a, const Value& b) {
    Value r = a;
    switch (op) {
      case '=':
        return Boolean(a.real == b.real);
      case '!':
        return Boolean(a.real != b.real);
      case '<':
        return Boolean(a.real < b.real);
      case '>':
        return Boolean(a.real > b.real);
      case 'l':
        return Boolean(a.real <= b.real);
      case 'g':
        return Boolean(a.real >= b.real);
      case '+':
        r.real = a.real + b.real;
        break;
      case '-':
        r.real = a.real - b.real;
        break;
      case '*':
        r.real = a.real * b.real;
        break;
      case '/':
        if (b.real == 0) return Fault();
        r.real = a.real / b.real;
        break;
      default:
        return Name();
    }
    // A float's operation rounds to a float.
    if (a.kind == Value::kFloat) r.real = Rounded(r.real);
    return std::isfinite(r.real) ? r : Fault();
  }

  // A shift: the type of the promoted left operand; a count within its width, and a left
  // operand that is no negative one shifted left, nor one whose bits would pass the width.
  Value Shift(char op, Value a, const Value& b) {
    if (a.kind != Value::kInteger || b.kind != Value::kInteger) return Name();
    if (b.Negative() || b.bits >= static_cast<std::uint64_t>(a.type.bits)) return Fault();
    int count = static_cast<int>(b.bits);
    if (op == 'R') {
      a.bits = a.type.isSigned ? static_cast<std::uint64_t>(a.Signed() >> count) : a.bits >> count;
      return a;
    }
    if (a.type.isSigned) {
      if (a.Negative()) return Fault();
      if (count > 0 && a.bits >> (a.type.bits - count) != 0) return Fault();
    }
    a.bits = Fit(a.bits << count, a.type);
    return a;
  }

  static constexpr int kMaxDepth = 100;

  const ListTokens& tokens_;
  const DataModel& model_;
  int at_ = 0;
  int depth_ = 0;
  Outcome outcome_ = Outcome::kValue;
};

// The largest magnitude of a negative default for an unsigned long that is taken as meant, the
// largest values: MinGW-w64's g++ warns of an overflow (-Woverflow) above it, as measured, and
// g++ and clang take it quietly.
constexpr std::uint64_t kAllBitsMagnitude = std::uint64_t{1} << 31;

bool IsNameByte(char c) { return IsIdentifierChar(c) || static_cast<unsigned char>(c) >= 0x80; }

}  // namespace

std::optional<WideType> ReadWideType(std::string_view declarator) {
  int longs = 0, wideChars = 0, integers = 0, ampersands = 0, opens = 0, closes = 0;
  bool isUnsigned = false, named = false, declaring = false;
  for (std::size_t i = 0; i < declarator.size();) {
    char c = declarator[i];
    if (IsSourceBlank(c)) {
      ++i;
      continue;
    }
    if (c == '&' || c == '(' || c == ')') {
      if (c == '&' && (named || ++ampersands > 2)) return std::nullopt;
      if (c == '(' && named) return std::nullopt;
      if (c == ')' && ++closes > opens) return std::nullopt;
      opens += c == '(';
      declaring = true;
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < declarator.size() && IsNameByte(declarator[end])) ++end;
    if (end == i) return std::nullopt;
    std::string_view word = declarator.substr(i, end - i);
    i = end;
    if (!declaring && (word == "const" || word == "volatile")) continue;
    if (!declaring && word == "long") {
      ++longs;
    } else if (!declaring && word == "wchar_t") {
      ++wideChars;
    } else if (!declaring && (word == "int" || word == "signed" || word == "unsigned")) {
      ++integers;
      isUnsigned = isUnsigned || word == "unsigned";
    } else if (named || closes > 0 || IsDigit(word[0])) {
      return std::nullopt;
    } else {
      named = true;
      declaring = true;
    }
  }
  if (opens != closes) return std::nullopt;
  if (longs == 1 && wideChars == 0) return isUnsigned ? WideType::kUnsignedLong : WideType::kLong;
  if (wideChars == 1 && longs == 0 && integers == 0) return WideType::kWideChar;
  return std::nullopt;
}

DefaultFate JudgeDefault(WideType type, std::string_view value) {
  ListTokens tokens;
  LexList(value, &tokens);
  Value received[std::size(kDataModels)];
  Value first;
  bool fault = false, allBits = type == WideType::kUnsignedLong;
  for (int m = 0; m < kDataModelCount; ++m) {
    const DataModel& model = kDataModels[m];
    IntegerType target = type == WideType::kWideChar
                             ? IntegerType{model.wcharBits, model.wcharSigned, kCharRank}
                             : IntegerType{model.longBits, type == WideType::kLong, kLongRank};
    Value source;
    Outcome outcome = Evaluator(tokens, model).Run(target, &source, &received[m]);
    if (outcome == Outcome::kNamed) return DefaultFate::kSame;
    fault = fault || outcome == Outcome::kFault;
    if (m == 0) first = source;
    // A negative value, the same in its own type on each, meant as all bits of the largest.
    allBits = allBits && source.kind == Value::kInteger && source.Negative() &&
              SameValue(source, first) && ~source.bits + 1 <= kAllBitsMagnitude;
  }
  if (fault) return DefaultFate::kDiffersOnWindows;
  if (allBits) return DefaultFate::kSame;
  int windows = kDataModelCount - 1;
  for (int m = 1; m < windows; ++m) {
    if (!SameValue(received[m], received[0])) return DefaultFate::kDiffersOnLinux;
  }
  return SameValue(received[windows], received[0]) ? DefaultFate::kSame
                                                   : DefaultFate::kDiffersOnWindows;
}

}  // namespace hubgen
