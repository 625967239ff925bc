// Writes plausible specifications from a seed and runs a generator on each. For every one it
// accepts, it writes servers that record what arrives and a client that calls every channel
// through the hub and checks the value returned, every argument and the default of a channel
// with no server; it compiles that with the hub at each standard given (C++11 and C++20 unless
// told others) with warnings as errors, and runs the build of the last. For every one it
// refuses, the message must name one of the refusal rules.
//
// usage: generated_hubs PROGRAM GENERATOR HUB_SOURCE HUB_HEADER EXAMPLE_CHANNEL_H COMPILER COUNT
//                       SEED WORK_DIR [STANDARDS]
//   PROGRAM: dunmak, peltix or holva; HUB_SOURCE, HUB_HEADER: the names of the hub files it
//   writes; SEED: a number, or "clock" for one of the moment's. COMPILER may carry flags after
//   the command; where HUBGEN_EMULATOR is set, the client runs under that command. STANDARDS:
//   the -std values, joined by commas ("c++11,c++20").
//   The folder of a specification that failed is kept in WORK_DIR.

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class Hub { kRegister, kRoster, kBroadcast };

// A parameter type: how a declaration spells it before the name, the client's variable that is
// passed, and what the server records of what arrived.
struct ArgType {
  const char* spelled;
  const char* variable;
  enum Passing { kValue, kAddress, kReference } passing;
  const char* recordType;
  const char* values[3];
  // A default value for peltix's declarations, ending in a word as the parser needs it;
  // nullptr where none suits.
  const char* defaulted;
  bool commaInAngles;        // a template with a comma: dunmak and holva refuse it
  bool wideDefault = false;  // a long default beyond 32 bits: peltix refuses it
};

// clang-format off
const ArgType kArgTypes[] = {
    {"int ", "int", ArgType::kValue, "int", {"7", "-3", "123456"}, "0", false},
    {"long ", "long", ArgType::kValue, "long", {"2000000001L", "-1L", "5L"}, "-1L", false},
    {"short ", "short", ArgType::kValue, "short", {"12", "-7", "300"}, "0", false},
    {"unsigned ", "unsigned", ArgType::kValue, "unsigned", {"4000000000u", "1u", "9u"}, "0u", false},
    {"unsigned long ", "unsigned long", ArgType::kValue, "unsigned long", {"1UL", "2UL", "3UL"}, "0", false},
    // long defaults on both sides of the 32-bit bounds.
    {"long ", "long", ArgType::kValue, "long", {"1L", "2L", "3L"}, "2147483647", false},
    {"const long &", "long", ArgType::kReference, "const long *", {"4L", "5L", "6L"}, "-2147483648L", false},
    {"long ", "long", ArgType::kValue, "long", {"7L", "8L", "9L"}, "2147483648", false, true},
    {"long ", "long", ArgType::kValue, "long", {"7L", "8L", "9L"}, "-0x80000001", false, true},
    {"unsigned long ", "unsigned long", ArgType::kValue, "unsigned long", {"4UL", "5UL", "6UL"}, "4294967295u", false},
    {"unsigned long ", "unsigned long", ArgType::kValue, "unsigned long", {"7UL", "8UL", "9UL"}, "-1", false},
    {"unsigned long ", "unsigned long", ArgType::kValue, "unsigned long", {"7UL", "8UL", "9UL"}, "0x100000000", false, true},
    // Worked out as C++ does: the literal's own type, then the sign, then the parameter's type.
    // Digit separators and binary literals, of C++14, only where peltix refuses them: the
    // hubs are compiled as C++11 too.
    {"long ", "long", ArgType::kValue, "long", {"1L", "2L", "3L"}, "-0x80000000", false, true},
    {"long ", "long", ArgType::kValue, "long", {"1L", "2L", "3L"}, "-1u", false, true},
    {"long ", "long", ArgType::kValue, "long", {"1L", "2L", "3L"}, "3'000'000'000", false, true},
    {"long ", "long", ArgType::kValue, "long", {"1L", "2L", "3L"}, "017777777777", false},
    {"long ", "long", ArgType::kValue, "long", {"1L", "2L", "3L"}, "-0x7FFFFFFF", false},
    {"unsigned long ", "unsigned long", ArgType::kValue, "unsigned long", {"7UL", "8UL", "9UL"}, "-4294967296", false, true},
    {"unsigned long ", "unsigned long", ArgType::kValue, "unsigned long", {"7UL", "8UL", "9UL"}, "0xFFFFFFFF", false},
    // Expressions, casts and characters, worked out as each platform does; then their
    // neighbours, which give another value on one platform, or overflow there.
    {"long ", "long", ArgType::kValue, "long", {"1L", "2L", "3L"}, "1L << 20", false},
    {"long ", "long", ArgType::kValue, "long", {"1L", "2L", "3L"}, "-(2147483647) - 1", false},
    {"long ", "long", ArgType::kValue, "long", {"1L", "2L", "3L"}, "2147483648 - 1", false},
    {"long ", "long", ArgType::kValue, "long", {"1L", "2L", "3L"}, "(short)70000 + 0", false},
    {"long ", "long", ArgType::kValue, "long", {"1L", "2L", "3L"}, "'a' + 1", false},
    {"const long &", "long", ArgType::kReference, "const long *", {"4L", "5L", "6L"}, "1000 * 1000", false},
    {"unsigned long ", "unsigned long", ArgType::kValue, "unsigned long", {"7UL", "8UL", "9UL"}, "~0", false},
    {"wchar_t ", "wchar_t", ArgType::kValue, "wchar_t", {"L'a'", "L'b'", "L'c'"}, "0x20AC", false},
    {"wchar_t ", "wchar_t", ArgType::kValue, "wchar_t", {"L'a'", "L'b'", "L'c'"}, "L'A' + 1", false},
    {"long ", "long", ArgType::kValue, "long", {"1L", "2L", "3L"}, "1L << 31", false, true},
    {"long ", "long", ArgType::kValue, "long", {"1L", "2L", "3L"}, "2147483647L + 1", false, true},
    {"long ", "long", ArgType::kValue, "long", {"1L", "2L", "3L"}, "true ? 3000000000 : 0", false, true},
    {"long ", "long", ArgType::kValue, "long", {"1L", "2L", "3L"}, "3000000000z", false, true},
    {"long ", "long", ArgType::kValue, "long", {"1L", "2L", "3L"}, "3e9 * 1", false, true},
    {"long ", "long", ArgType::kValue, "long", {"1L", "2L", "3L"}, "'\\xff' + 0", false, true},
    {"const long &", "long", ArgType::kReference, "const long *", {"4L", "5L", "6L"}, "-(2147483647L) - 2", false, true},
    {"unsigned long ", "unsigned long", ArgType::kValue, "unsigned long", {"7UL", "8UL", "9UL"}, "~0ul", false, true},
    {"wchar_t ", "wchar_t", ArgType::kValue, "wchar_t", {"L'a'", "L'b'", "L'c'"}, "65536", false, true},
    {"wchar_t ", "wchar_t", ArgType::kValue, "wchar_t", {"L'a'", "L'b'", "L'c'"}, "-1", false, true},
    {"unsigned int ", "unsigned int", ArgType::kValue, "unsigned int", {"5u", "6u", "7u"}, "1", false},
    {"char ", "char", ArgType::kValue, "char", {"'x'", "'A'", "'0'"}, "97", false},
    {"bool ", "bool", ArgType::kValue, "bool", {"true", "false", "true"}, "true", false},
    {"float ", "float", ArgType::kValue, "float", {"1.5f", "-0.25f", "3.0f"}, "0.5f", false},
    {"double ", "double", ArgType::kValue, "double", {"2.75", "-1e10", "0.5"}, "0", false},
    {"size_t ", "size_t", ArgType::kValue, "size_t", {"42", "0", "1000000"}, "0", false},
    {"const char *", "const char *", ArgType::kValue, "const char *", {"\"alpha\"", "\"\"", "\"z z\""}, "NULL", false},
    {"const char* ", "const char *", ArgType::kValue, "const char *", {"\"beta\"", "\"q\"", "\"\""}, "NULL", false},
    {"char *const ", "char *", ArgType::kValue, "char *", {"0", "0", "0"}, "NULL", false},
    {"int *", "int", ArgType::kAddress, "int *", {"1", "2", "3"}, "NULL", false},
    {"const double* ", "double", ArgType::kAddress, "const double *", {"1.0", "2.0", "3.0"}, "NULL", false},
    {"volatile int *", "volatile int", ArgType::kAddress, "volatile int *", {"4", "5", "6"}, "NULL", false},
    {"int &", "int", ArgType::kReference, "int *", {"8", "9", "10"}, nullptr, false},
    {"int&", "int", ArgType::kReference, "int *", {"11", "12", "13"}, nullptr, false},
    {"const Point &", "Point", ArgType::kReference, "const Point *", {"{1, 2}", "{0, 0}", "{-5, 6}"}, nullptr, false},
    {"Point ", "Point", ArgType::kValue, "Point", {"{3, 4}", "{7, 8}", "{0, 1}"}, nullptr, false},
    {"struct Point ", "Point", ArgType::kValue, "Point", {"{5, 5}", "{1, 0}", "{2, 9}"}, nullptr, false},
    {"const struct Point *", "Point", ArgType::kAddress, "const Point *", {"{1, 1}", "{2, 2}", "{3, 3}"}, "NULL", false},
    {"Point*", "Point", ArgType::kAddress, "Point *", {"{4, 4}", "{5, 5}", "{6, 6}"}, "NULL", false},
    {"enum Color ", "Color", ArgType::kValue, "Color", {"kRed", "kBlue", "kGreen"}, "kRed", false},
    {"Color ", "Color", ArgType::kValue, "Color", {"kGreen", "kRed", "kBlue"}, "kBlue", false},
    {"std::string ", "std::string", ArgType::kValue, "std::string", {"\"s1\"", "\"\"", "\"two words\""}, nullptr, false},
    {"const std::string &", "std::string", ArgType::kReference, "const std::string *", {"\"r\"", "\"\"", "\"x y\""}, nullptr, false},
    {"std::vector<int>", "std::vector<int>", ArgType::kValue, "std::vector<int>", {"std::vector<int>(3, 7)", "std::vector<int>()", "std::vector<int>(1, 2)"}, nullptr, false},
    {"const std::vector<int> &", "std::vector<int>", ArgType::kReference, "const std::vector<int> *", {"std::vector<int>(2, 1)", "std::vector<int>()", "std::vector<int>(4, 4)"}, nullptr, false},
    {"std::vector<std::vector<int>> ", "std::vector<std::vector<int>>", ArgType::kValue, "std::vector<std::vector<int>>", {"std::vector<std::vector<int>>(2)", "{}", "{{1}}"}, nullptr, false},
    // Types that hold parenthesised groups, "&&" inside one of them.
    {"const std::function<int(int, int)> &", "std::function<int(int, int)>", ArgType::kReference, "const std::function<int(int, int)> *", {"[](int a, int b) { return a + b; }", "[](int a, int) { return a; }", "[](int, int b) { return b; }"}, nullptr, false},
    {"const std::function<void(std::string &&)> &", "std::function<void(std::string &&)>", ArgType::kReference, "const std::function<void(std::string &&)> *", {"[](std::string &&) {}", "[](std::string &&s) { s.clear(); }", "[](std::string &&) {}"}, nullptr, false},
    // Templates with a comma, with and without a blank after '<'.
    {"std::map<int, int> ", "std::map<int, int>", ArgType::kValue, "std::map<int, int>", {"{{1, 2}}", "{}", "{{3, 4}, {5, 6}}"}, nullptr, true},
    {"const std::map< int, long > &", "std::map<int, long>", ArgType::kReference, "const std::map<int, long> *", {"{{1, 2L}}", "{}", "{{7, 8L}}"}, nullptr, true},
};
// clang-format on

// A return type, with the value a server returns and, for the register hub, whether a default
// may stand after it.
struct ReturnType {
  const char* spelled;
  const char* type;      // as the hub declares it
  const char* returned;  // what the server returns; "g_..." names a global of the client
  bool reference;
};

// clang-format off
constexpr ReturnType kReturnTypes[] = {
    {"", "void", "", false},
    {"void ", "void", "", false},
    {"int ", "int", "1001", false},
    {"long ", "long", "2000000000L", false},
    {"float ", "float", "0.5f", false},
    {"double ", "double", "-2.25", false},
    {"int* ", "int*", "&g_int", false},
    {"int *", "int*", "&g_int", false},
    {"void * ", "void*", "&g_int", false},
    {"double*", "double*", "&g_double", false},
    {"long\n", "long", "-77L", false},
    // References: the roster and broadcast hubs take them.
    {"int& ", "int&", "g_int", true},
    {"double & ", "double&", "g_double", true},
};
// clang-format on

// The references stand last in kReturnTypes, from this index on: the register hub takes the
// types before it.
constexpr int kFirstReference = static_cast<int>(std::size(kReturnTypes)) - 2;
constexpr bool ReferencesStandLast() {
  for (int i = 0; i < static_cast<int>(std::size(kReturnTypes)); ++i) {
    if (kReturnTypes[i].reference != (i >= kFirstReference)) return false;
  }
  return true;
}
static_assert(ReferencesStandLast(), "the register hub draws the return types before references");

const char* const kWords[] = {"Open",  "Read", "Tick", "Level", "Mix",  "Send", "Rename",
                              "Close", "Get",  "Put",  "Reset", "Scan", "Load", "Trade"};
const char* const kArgWords[] = {"count", "size", "value", "handle", "mode", "flags", "text",
                                 "item",  "x",    "y_2",   "_z",     "read", "write"};

// The texts a refusal may end with.
const char* const kRuleTexts[] = {
    "is a reserved name. ***",
    "is declared twice. ***",
    "Default argument values can't be passed on. ***",
    "Default argument values must come last. ***",
    "Comments can't stand in a parameter list. ***",
    "Invalid argument name.. ***",
    "Rvalue references can't be passed on. ***",
    "can't be returned as written. ***",
    "A parameter list can't hold a NUL character. ***",
    "A long default value must fit in 32 bits. ***",
    "A wchar_t default value must fit in 16 bits. ***",
    "A default value must be the same on every platform. ***",
    "A default's = can't follow *, & or > directly. ***",
    "A string or character literal must end on its line. ***",
    "A parameter list can't hold a space that C++ does not read as one. ***",
    "A parameter list can't hold a control character or a byte that is not UTF-8. ***",
    "A register channel can't return a reference. ***",
    "void& is not a return type. ***",
    "Parentheses in a parameter list must balance. ***",
    "A comma inside < > divides the parameters. ***",
    "A backslash can't join two lines outside a literal. ***",
    "A parameter list can't hold a bidirectional control character. ***",
    "A parameter list can't hold a trigraph. ***",
    "A parameter list can't hold a character that no C++ name takes, outside a literal. ***",
    "A parameter can't be auto or an explicit object: a hub's functions are virtual. ***",
};

struct Param {
  const ArgType* type;
  std::string spelled;  // as the declaration writes it, name included
};

struct Channel {
  bool refusable = false;  // holds a construct that the program's rules may refuse
  std::string name;
  const ReturnType* ret;
  std::vector<Param> params;
  std::string parameterText;
  std::string defaultDigits;  // "" when the declaration has no bracket clause
  long long defaultValue = 0;
};

struct Spec {
  std::string text;
  std::vector<Channel> channels;
  bool hazard = false;  // holds a construct some rule may refuse
};

class SpecWriter {
 public:
  SpecWriter(Hub hub, std::uint32_t seed) : hub_(hub), random_(seed) {}

  Spec Write() {
    Spec spec;
    int channels = 1 + Pick(Chance(5) ? 12 : 5);
    for (int k = 0; k < channels; ++k) spec.channels.push_back(MakeChannel(k));
    for (const Channel& c : spec.channels) spec.hazard = spec.hazard || c.refusable;
    if (Chance(6)) AddHazard(&spec);
    for (Channel& c : spec.channels) {
      std::string text = Declaration(c);
      // Now and then a name of any length the declaration's 1000 characters leave room for,
      // the line feed before it included.
      if (!spec.hazard && Chance(8) && text.size() < 990) {
        std::string tail = Letters(1 + Pick(static_cast<int>(990 - text.size())));
        text.insert(text.find(c.name) + c.name.size(), tail);
        c.name += tail;
      }
      spec.text += text;
    }
    return spec;
  }

 private:
  int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  bool Chance(int oneIn) { return Pick(oneIn) == 0; }

  // Blanks as a person would put them: mostly one space, now and then a line break.
  std::string Blank() {
    switch (Pick(8)) {
      case 0:
        return "\n    ";
      case 1:
        return "\t";
      case 2:
        return "  ";
      case 3:
        return "\r\n  ";
      default:
        return " ";
    }
  }
  std::string MaybeBlank() { return Chance(3) ? Blank() : ""; }
  // `n` letters, the alphabet over and over, to make a name longer.
  static std::string Letters(int n) {
    std::string letters;
    for (int i = 0; i < n; ++i) letters += static_cast<char>('a' + i % 26);
    return letters;
  }
  std::string Spaced(const std::string& text) {
    std::string out;
    for (char c : text) out += c == ' ' ? Blank() : std::string(1, c);
    return out;
  }

  Channel MakeChannel(int k) {
    Channel c;
    c.name = kWords[Pick(std::size(kWords))] + std::to_string(k);
    int returns = static_cast<int>(std::size(kReturnTypes));
    if (hub_ == Hub::kRegister) returns = kFirstReference;  // no references
    c.ret = &kReturnTypes[Pick(returns)];
    int count = Chance(4) ? 0 : 1 + Pick(Chance(6) ? 20 : 4);
    // peltix passes nothing on: its parameters may be types alone, and the last ones may have
    // default values.
    bool roster = hub_ == Hub::kRoster;
    int defaults = roster && Chance(3) ? 1 + Pick(3) : 0;
    // In a short list, now and then one name of up to 700 characters: what the rest of a
    // declaration of four parameters leaves of its 1000.
    int long_name = count > 0 && count <= 4 && Chance(8) ? Pick(count) : -1;
    for (int i = 0; i < count; ++i) {
      const ArgType* type = &kArgTypes[Pick(std::size(kArgTypes))];
      // dunmak and holva refuse a comma inside < >: now and then only, so that most pass.
      while (type->commaInAngles && !roster && !Chance(8)) {
        type = &kArgTypes[Pick(std::size(kArgTypes))];
      }
      if (type->commaInAngles && !roster) c.refusable = true;
      std::string name = kArgWords[Pick(std::size(kArgWords))] + std::to_string(i);
      if (i == long_name) name += Letters(1 + Pick(700));
      std::string spelled = Spaced(type->spelled);
      // A type alone, where it ends in a word: the parser takes that word for a name.
      std::size_t last = spelled.find_last_not_of(" \t\r\n");
      char end = spelled[last];
      bool word = std::isalnum(static_cast<unsigned char>(end)) || end == '_';
      if (roster && word && Chance(4)) name = "", spelled.erase(last + 1);
      spelled += name;
      c.params.push_back({type, spelled});
    }
    for (int i = count - 1; i >= 0 && i >= count - defaults; --i) {
      if (c.params[i].type->defaulted == nullptr) break;
      c.params[i].spelled += MaybeBlank() + " = " + c.params[i].type->defaulted;
      if (c.params[i].type->wideDefault) c.refusable = true;
    }
    c.parameterText = ParameterText(c.params, count == 0 && Chance(2) ? "void" : "");
    if (hub_ == Hub::kRegister && std::string(c.ret->type) != "void" && Chance(2)) {
      std::string type = c.ret->type;
      int form = Pick(5);
      if (form == 0) c.defaultDigits = "00" + std::to_string(Pick(8));
      if (form == 1 && (type == "int" || type == "long")) {
        // Both take 32 bits at most, as long does on Windows: the next value is refused.
        bool beyond = Chance(2);
        c.defaultDigits = beyond ? "2147483648" : "2147483647";
        c.refusable = c.refusable || beyond;
      }
      if (form == 1 && (type == "float" || type == "double")) {
        // Near the last integers a float or a double holds exactly; one of them is refused.
        long long edge = type == "float" ? 1LL << 24 : 1LL << 53;
        long long value = edge - 2 + Pick(5);
        c.defaultDigits = std::to_string(value);
        c.refusable = c.refusable || (value > edge && (value & 1) != 0);
      }
      if (c.defaultDigits.empty()) c.defaultDigits = std::to_string(Pick(100000));
      c.defaultValue = std::stoll(c.defaultDigits, nullptr, 10);
    }
    return c;
  }

  std::string ParameterText(const std::vector<Param>& params, const std::string& alone) {
    std::string text = "(" + MaybeBlank() + alone;
    for (std::size_t i = 0; i < params.size(); ++i) {
      if (i > 0) text += "," + MaybeBlank();
      text += params[i].spelled;
    }
    return text + MaybeBlank() + ")";
  }

  std::string Declaration(const Channel& c) {
    std::string text = std::string(Chance(3) ? "\n" : "") + Spaced(c.ret->spelled) + c.name +
                       MaybeBlank() + c.parameterText;
    if (!c.defaultDigits.empty()) text += MaybeBlank() + "[" + c.defaultDigits + "]";
    if (Chance(5)) text += MaybeBlank() + "{" + std::to_string(Pick(100)) + "}";
    return text + MaybeBlank() + ";\n";
  }

  // One construct that some rule refuses; where a program still accepts it, the rest of the
  // test must compile it as it stands.
  void AddHazard(Spec* spec) {
    spec->hazard = true;
    Channel& c = spec->channels.back();
    Param extra{&kArgTypes[0], ""};
    switch (Pick(13)) {
      case 0: {
        // Reserved by C++, the hub, or a header, a mode or a compiler of any platform.
        const char* const kReserved[] = {
            "class", "rename", "size_t",       "EOF",   "std",    "_chnnldef_h_", "Connect",
            "NULL",  "exit",   "time",         "index", "assert", "INT_MAX",      "read",
            "I",     "lerp",   "memory_order", "lltoa", "typeof", "__int128"};
        c.name = kReserved[Pick(std::size(kReserved))];
        return;
      }
      case 1:
        c.name = spec->channels.front().name;
        return;
      case 2:
        c.name = "o" + spec->channels.front().name + "Channel";
        return;
      case 3:
        extra.spelled = std::vector<const char*>{"int NULL", "int BUFSIZ", "int typeof",
                                                 "int _Complex", "int fpreset"}[Pick(5)];
        break;
      case 4:
        extra.spelled = "int " + c.name;
        break;
      case 5:
        extra.spelled = "int extra /* a, b */";
        break;
      case 6:
        extra.spelled = "int extra = 5";
        break;
      case 7:
        extra = {TypeNamed("Point "), "Point"};
        break;
      case 8:
        extra = {nullptr, "std::map<int, int> m"};
        break;
      case 9:
        // C++ reads "*=" and ">=" as operators: no default.
        extra.spelled = Chance(2) ? "const char *= nullptr" : "std::vector<int>= v0";
        break;
      case 10:
        // A literal that ends on a later line, or never.
        extra.spelled = Chance(2) ? "const char *text = \"a\nb\" kEnd" : "Sel<'a> x";
        // Or a no-break space that looks like a blank.
        if (Chance(3)) extra.spelled = "int\xc2\xa0spaced";
        break;
      case 11: {
        // What a compiler reads otherwise than the plain text shows: a line splice inside a
        // name or a literal, characters that names take or do not, a bidirectional control, a
        // trigraph, a placeholder type; each with the type the client passes for it.
        const std::pair<const char*, const char*> kLexical[] = {
            {"int ex\\\ntra", "int "},
            {"const char *t = \"a\\\nb\"", "const char *"},
            {"int gr\xc3\xb6\xc3\x9f"
             "e",
             "int "},
            {"int a\xc2\xb7"
             "b",
             "int "},
            {"int a\xe2\x80\x8e"
             "b",
             "int "},
            {"int \xc2\xb7x", "int "},
            {"int a\xf0\x9f\x98\x80", "int "},
            {"const char *t = \"a\xe2\x80\xae"
             "b\"",
             "const char *"},
            {"const char *t = \"what?\?!\"", "const char *"},
            {"const char *t = \"a??b\"", "const char *"},
            {"auto extra", "int "},
            {"this Point &self", "int "},
            {"int autonomy", "int "},
        };
        const auto& drawn = kLexical[Pick(std::size(kLexical))];
        extra = {TypeNamed(drawn.second), drawn.first};
        break;
      }
      default:
        // Octal to C++; only the register hub returns it.
        if (std::string(c.ret->type) == "int") c.defaultDigits = Chance(2) ? "08" : "010";
        return;
    }
    c.params.push_back(extra);
    c.parameterText = ParameterText(c.params, "");
  }

  static const ArgType* TypeNamed(const std::string& spelled) {
    for (const ArgType& t : kArgTypes) {
      if (spelled == t.spelled) return &t;
    }
    return nullptr;
  }

  Hub hub_;
  std::mt19937 random_;
};

// The client's test program: servers that record what arrives, and calls of every channel.
class ClientWriter {
 public:
  ClientWriter(Hub hub, const Spec& spec, const std::string& header)
      : hub_(hub), spec_(spec), header_(header) {}

  std::string Write() {
    out_ << "#include \"CHANNEL.H\"\n#include \"" << header_ << "\"\n\n#include <stdio.h>\n\n"
         << "static int failures = 0;\n"
         << "#define CHECK(c) do { if (!(c)) { printf(\"%s:%d: %s\\n\", __FILE__, __LINE__, #c); "
            "++failures; } } while (0)\n"
         << "int g_int = 0;\ndouble g_double = 0;\n\n";
    for (std::size_t k = 0; k < spec_.channels.size(); ++k) Server(k);
    out_ << "int main() {\n";
    for (std::size_t k = 0; k < spec_.channels.size(); ++k) Calls(k);
    out_ << "  if (failures != 0) return 1;\n  printf(\"ok\\n\");\n  return 0;\n}\n";
    return out_.str();
  }

 private:
  std::string Record(std::size_t k, std::size_t i) {
    return "rec_" + std::to_string(k) + "_" + std::to_string(i);
  }
  std::string Variable(std::size_t i) { return "v" + std::to_string(i); }
  static std::string TypeOf(const Param& p) {
    return p.type ? p.type->spelled : "std::map<int, int> ";
  }

  void Server(std::size_t k) {
    const Channel& c = spec_.channels[k];
    std::string ks = std::to_string(k);
    for (std::size_t i = 0; i < c.params.size(); ++i) {
      const ArgType* t = c.params[i].type;
      out_ << "static " << (t ? t->recordType : "std::map<int, int>") << " " << Record(k, i)
           << ";\n";
    }
    bool receives = hub_ == Hub::kBroadcast;
    std::string type = receives ? "void" : c.ret->type;
    out_ << "static int calls_" << ks << " = 0;\n"
         << "class Server" << ks << " : public " << c.name << " {\n public:\n  " << type << " "
         << (receives ? "Receive" : "Serve") << c.name << "(";
    for (std::size_t i = 0; i < c.params.size(); ++i) {
      out_ << (i > 0 ? ", " : "") << TypeOf(c.params[i]) << "s" << i;
    }
    out_ << ") {\n    ++calls_" << ks << ";\n";
    for (std::size_t i = 0; i < c.params.size(); ++i) {
      bool reference = c.params[i].type && c.params[i].type->passing == ArgType::kReference;
      out_ << "    " << Record(k, i) << " = " << (reference ? "&s" : "s") << i << ";\n";
    }
    if (type != "void")
      out_ << "    return " << (type == "void*" ? "(void*)" : "") << c.ret->returned << ";\n";
    out_ << "  }\n};\n\n";
  }

  // The arguments the client passes, and their checks once they have arrived.
  std::string Arguments(const Channel& c) {
    std::string list;
    for (std::size_t i = 0; i < c.params.size(); ++i) {
      const ArgType* t = c.params[i].type;
      bool address = t && t->passing == ArgType::kAddress;
      list += (i > 0 ? ", " : "") + std::string(address ? "&" : "") + Variable(i);
    }
    return "(" + list + ")";
  }

  void CheckArguments(std::size_t k) {
    const Channel& c = spec_.channels[k];
    for (std::size_t i = 0; i < c.params.size(); ++i) {
      const ArgType* t = c.params[i].type;
      bool address = t && t->passing != ArgType::kValue;
      out_ << "    CHECK(" << Record(k, i) << " == " << (address ? "&" : "") << Variable(i)
           << ");\n";
    }
  }

  void Calls(std::size_t k) {
    const Channel& c = spec_.channels[k];
    std::string ks = std::to_string(k), cls = c.name, call = c.name + Arguments(c);
    out_ << "  {\n";
    for (std::size_t i = 0; i < c.params.size(); ++i) {
      const ArgType* t = c.params[i].type;
      out_ << "    " << (t ? t->variable : "std::map<int, int>") << " " << Variable(i);
      if (t) out_ << " = " << t->values[(k + i) % 3];
      out_ << ";\n";
    }
    std::string type = c.ret->type;
    bool pointer = type.back() == '*';
    std::string expected = std::string(c.ret->returned);
    if (type == "void*") expected = "(void*)" + expected;
    switch (hub_) {
      case Hub::kRegister:
        if (type == "void") {
          out_ << "    oRegister.Execute" << call << ";\n";
        } else {
          out_ << "    CHECK(oRegister.Execute" << call << " == (" << type << ")" << c.defaultValue
               << (pointer ? "" : "LL") << ");\n";
        }
        out_ << "    CHECK(calls_" << ks << " == 0);\n    Server" << ks << " server;\n"
             << "    CHECK(oRegister.Connect(&server) == 1);\n"
             << "    CHECK(oRegister.ChannelStatus((" << cls << " *)NULL) == 1);\n";
        if (type == "void") {
          out_ << "    oRegister.Execute" << call << ";\n";
        } else {
          out_ << "    CHECK(oRegister.Execute" << call << " == " << expected << ");\n";
        }
        out_ << "    CHECK(calls_" << ks << " == 1);\n";
        CheckArguments(k);
        out_ << "    CHECK(oRegister.Disconnect(&server) == 1);\n"
             << "    CHECK(oRegister.ChannelStatus((" << cls << " *)NULL) == 0);\n";
        break;
      case Hub::kRoster:
        out_ << "    Server" << ks << " first, second;\n"
             << "    CHECK(oRoster.Connect(&first) == 1);\n"
             << "    CHECK(oRoster.Connect(&second) == 1);\n"
             << "    CHECK(oRoster.ChannelStatus((" << cls << " *)NULL) == 2);\n"
             << "    int walked = 0;\n"
             << "    for (void *op = oRoster.First((" << cls << " *)NULL); op != NULL;\n"
             << "         op = oRoster.Next((" << cls << " *)NULL)) {\n"
             << "      CHECK(op == (walked == 0 ? (void *)&first : (void *)&second));\n"
             << "      ++walked;\n";
        if (type == "void") {
          out_ << "      ((" << cls << " *)op)->Serve" << call << ";\n";
        } else if (c.ret->reference) {
          out_ << "      CHECK(&((" << cls << " *)op)->Serve" << call << " == &" << expected
               << ");\n";
        } else {
          out_ << "      CHECK(((" << cls << " *)op)->Serve" << call << " == " << expected
               << ");\n";
        }
        out_ << "    }\n    CHECK(walked == 2);\n    CHECK(calls_" << ks << " == 2);\n";
        CheckArguments(k);
        out_ << "    CHECK(oRoster.Disconnect(&second) == 1);\n"
             << "    CHECK(oRoster.Disconnect(&first) == 1);\n";
        break;
      case Hub::kBroadcast:
        out_ << "    oBroadcaster.Broadcast" << call << ";\n"
             << "    CHECK(calls_" << ks << " == 0);\n"
             << "    Server" << ks << " first, second;\n"
             << "    CHECK(oBroadcaster.Connect(&first) == 1);\n"
             << "    CHECK(oBroadcaster.Connect(&second) == 1);\n"
             << "    CHECK(oBroadcaster.ChannelStatus((" << cls << " *)NULL) == 2);\n"
             << "    oBroadcaster.Broadcast" << call << ";\n"
             << "    CHECK(calls_" << ks << " == 2);\n";
        CheckArguments(k);
        out_ << "    CHECK(oBroadcaster.Disconnect(&second) == 1);\n"
             << "    CHECK(oBroadcaster.Disconnect(&first) == 1);\n";
        break;
    }
    out_ << "  }\n";
  }

  Hub hub_;
  const Spec& spec_;
  std::string header_;
  std::ostringstream out_;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

struct Options {
  Hub hub;
  std::string generator, hubSource, hubHeader, exampleChannel, compiler;
  // The command the client runs under, for a cross compiler's client (HUBGEN_EMULATOR).
  std::string emulator;
  fs::path work;
  std::vector<std::string> standards;  // the last one's build runs
};

// Runs one specification; returns "" when it passed, otherwise what went wrong.
// Sets `hung` where the generator ran past its bound.
std::string RunOne(const Options& o, std::uint32_t seed, const fs::path& dir, bool* accepted,
                   bool* hung) {
  Spec spec = SpecWriter(o.hub, seed).Write();
  fs::create_directories(dir);
  WriteAll(dir / "input.spec", spec.text);
  std::string run =
      "cd '" + dir.string() + "' && '" BOUNDED_RUN "' -g run.out '" + o.generator + "' input.spec";
  if (std::system(run.c_str()) == -1) return "could not run " + o.generator;
  // The run's last line before any notes, which follow an error on standard error.
  std::string output = ReadAll(dir / "run.out");
  if (output.find("\nbound hit: ") != std::string::npos) {
    *hung = true;
    return output.substr(output.find("bound hit: "));
  }
  // A Windows generator under an emulator ends its lines in CR LF.
  output.erase(std::remove(output.begin(), output.end(), '\r'), output.end());
  std::size_t notes = output.find(": note: ");
  if (notes != std::string::npos) output.erase(output.rfind('\n', notes) + 1);
  std::string last = output.substr(output.rfind('\n', output.size() - 2) + 1);
  *accepted = last.find("Completion") != std::string::npos;
  if (!*accepted) {
    for (const char* text : kRuleTexts) {
      std::string ending = std::string(text) + "\n";
      if (last.size() >= ending.size() &&
          last.compare(last.size() - ending.size(), ending.size(), ending) == 0) {
        return spec.hazard ? "" : "refused a specification without a refused construct: " + last;
      }
    }
    return "refused with a line that names no rule: " + last;
  }
  WriteAll(
      dir / "CHANNEL.H",
      "#ifndef GENERATED_CHANNEL_H_\n#define GENERATED_CHANNEL_H_\n\n"
      "#include <stddef.h>\n\n#include <functional>\n#include <map>\n#include <string>\n"
      "#include <vector>\n\n"
      "struct Point {\n  int x;\n  int y;\n};\n"
      "inline bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }\n"
      "enum Color { kRed, kGreen, kBlue };\n\n"
      "#include \"" +
          o.exampleChannel + "\"\n\n#endif\n");
  WriteAll(dir / "main.cc", ClientWriter(o.hub, spec, o.hubHeader).Write());
  const std::string& source = o.hubSource;
  // Each standard is compiled; the last one's build runs.
  for (const std::string& standard : o.standards) {
    bool runs = &standard == &o.standards.back();
    std::string build = "cd '" + dir.string() + "' && " + o.compiler + " -std=" + standard +
                        " -Wall -Wextra -Werror -I. -include CHANNEL.H " + source + " main.cc " +
                        (runs ? "-o client.exe > build.out 2>&1 && '" BOUNDED_RUN "' client.out " +
                                    o.emulator + " ./client.exe 2> /dev/null"
                              : "-fsyntax-only > build.out 2>&1");
    if (std::system(build.c_str()) != 0) {
      std::string ran = ReadAll(dir / "client.out");
      if (ran.size() > 4000) ran = "..." + ran.substr(ran.size() - 4000);
      return "failed at " + standard + ":\n" + ReadAll(dir / "build.out") + ran;
    }
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 10 && argc != 11) {
    std::cerr << "usage: generated_hubs PROGRAM GENERATOR HUB_SOURCE HUB_HEADER EXAMPLE_CHANNEL_H "
                 "COMPILER COUNT SEED WORK_DIR [STANDARDS]\n";
    return 2;
  }
  Options o;
  std::string program = argv[1];
  o.hub = program == "dunmak"   ? Hub::kRegister
          : program == "peltix" ? Hub::kRoster
                                : Hub::kBroadcast;
  o.generator = fs::absolute(argv[2]).string();
  o.hubSource = argv[3];
  o.hubHeader = argv[4];
  o.exampleChannel = fs::absolute(argv[5]).string();
  o.compiler = argv[6];
  if (const char* emulator = std::getenv("HUBGEN_EMULATOR")) o.emulator = emulator;
  int count = std::atoi(argv[7]);
  std::string seedText = argv[8];
  std::uint32_t seed =
      seedText == "clock"
          ? static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())
          : static_cast<std::uint32_t>(std::stoul(seedText));
  o.work = fs::absolute(argv[9]);
  std::stringstream standards(argc == 11 ? argv[10] : "c++11,c++20");
  for (std::string standard; std::getline(standards, standard, ',');) {
    o.standards.push_back(standard);
  }
  fs::remove_all(o.work);
  std::cout << program << ": " << count << " specifications from seed " << seed << std::endl;

  std::atomic<int> next{0}, accepted{0}, failed{0};
  std::mutex print;
  // A fault that every specification meets is shown by the first few, and a generator that
  // hangs by the first run that hits its bound: the rest are not run.
  constexpr int kFailuresShown = 3;
  std::atomic<bool> hung{false};
  auto worker = [&] {
    for (int i; failed < kFailuresShown && !hung && (i = next++) < count;) {
      fs::path dir = o.work / ("spec" + std::to_string(i));
      bool ok = false, hang = false;
      std::string problem = RunOne(o, seed + static_cast<std::uint32_t>(i), dir, &ok, &hang);
      if (hang) hung = true;
      if (ok) ++accepted;
      if (problem.empty()) {
        fs::remove_all(dir);
        continue;
      }
      ++failed;
      std::lock_guard<std::mutex> lock(print);
      std::cout << "FAIL " << dir.string() << " (seed " << seed + i << "): " << problem << "\n";
    }
  };
  // As many threads as the test runner gives the test cores, or as the machine has, up to 8.
  const char* jobs = std::getenv("HUBGEN_TEST_JOBS");
  unsigned threads = jobs != nullptr ? static_cast<unsigned>(std::atoi(jobs))
                                     : std::thread::hardware_concurrency();
  threads = std::max(1u, std::min(8u, threads));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
  for (std::thread& t : pool) t.join();
  if (failed >= kFailuresShown || hung) std::cout << "stopped after " << failed << " faults\n";
  int ran = std::min(next.load(), count);
  std::cout << accepted << " accepted and compiled, " << ran - accepted << " refused, " << failed
            << " with a fault\n";
  return failed == 0 ? 0 : 1;
}
