#ifndef HUBGEN_SHARED_GEN_SERVER_WRITERS_H_
#define HUBGEN_SHARED_GEN_SERVER_WRITERS_H_

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "output/output_file.h"
#include "reader/channel_table.h"
#include "rules/hub_description.h"

namespace hubgen {

struct ChannelTable;
class OutputText;

namespace shared_gen {

inline constexpr char kChannelDefsFile[] = "CHNNLDEF.H";

// The row of the interface class's pure virtual for the hub `kHub`, as the compiler holds a
// row's format to its arguments: "virtual %s Serve%s %s=0;\n", or "virtual void Receive%s
// %s=0;\n" for a hub that returns void. Made whole as the program is built, so that a row of
// CHNNLDEF.H costs what a row of its own writer would, where a row of more pieces, the member
// and the return type as texts of their own, measured dearer.
template <const HubDescription& kHub>
struct ServerRow {
  static constexpr std::string_view kHead = kHub.returnsVoid ? "virtual void " : "virtual %s ";
  static constexpr std::string_view kTail = "%s %s=0;\n";
  static constexpr std::size_t kSize = kHead.size() + kHub.serverMember.size() + kTail.size();
  static constexpr std::array<char, kSize> kText = [] {
    std::array<char, kSize> text{};
    std::size_t n = 0;
    for (std::string_view piece : {kHead, kHub.serverMember, kTail}) {
      for (char c : piece) text[n++] = c;
    }
    return text;
  }();
  template <std::size_t... kAt>
  static constexpr RowFormat<kText[kAt]...> Format(std::index_sequence<kAt...>) {
    return {};
  }
  static constexpr auto kFormat = Format(std::make_index_sequence<kSize>());
};

// Writes the text of "CHNNLDEF.H", which every hub includes: one interface class per channel
// with the pure virtual of `kHub`, Serve<Name> or Receive<Name>, and its return type.
template <const HubDescription& kHub>
void WriteChannelDefsOf(const ChannelTable& table, OutputText& out) {
  out.Put("#ifndef _chnnldef_h_\n");
  out.Put("#define _chnnldef_h_\n\n");
  out.Put("//  Module: CHNNLDEF.H\n\n");
  for (int i = 0; i < table.count; ++i) {
    const ChannelRecord& r = table.records[i];
    out.Row("class %s {\n"_row, r.name);
    out.Put("public:\n");
    if constexpr (kHub.returnsVoid) {
      out.Row(ServerRow<kHub>::kFormat, r.name, r.parameterText);
    } else {
      out.Row(ServerRow<kHub>::kFormat, r.returnType, r.name, r.parameterText);
    }
    out.Put("};\n\n");
  }
  out.Put("#endif\n");
}

// Writes the head of "APP.CPP", which every program writes: its comment, which names the two
// sections by `caller` and `callee` ("Client" and "Server"), the include of "CHNNLDEF.H", and
// the heading of the calls.
void WriteAppPreamble(OutputText& out, const char* caller, const char* callee);

// Writes one skeleton class Server<k> per channel, deriving from the classes of "CHNNLDEF.H";
// the tail of the "APP.CPP" of both dunmak and peltix.
void WriteServerSkeletons(OutputText& out, const ChannelTable& table);

}  // namespace shared_gen
}  // namespace hubgen

#endif  // HUBGEN_SHARED_GEN_SERVER_WRITERS_H_
