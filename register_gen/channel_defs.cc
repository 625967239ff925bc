/*
 * Turns the channel table into C++ text: a header with one abstract class per channel, and server
 * skeletons that derive from those classes. The skeletons go to a stream the caller has already
 * opened and is left to close.
 */
#include "register_gen/channel_defs.h"

#include <cstdio>

#include "driver/output_file.h"
#include "spec/channel_table.h"

namespace hubgen {
namespace register_gen {

void WriteChannelDefs(const ChannelTable& table) {
  WriteOutputFile(kChannelDefsFile, [&](std::FILE* out) {
    std::fputs("#ifndef _chnnldef_h_\n", out);
    std::fputs("#define _chnnldef_h_\n\n", out);
    std::fputs("//  Module: CHNNLDEF.H\n\n", out);
    for (int i = 0; i < table.count; ++i) {
      const ChannelRecord& r = table.records[i];
      std::fprintf(out, "class %s {\n", r.name);
      std::fputs("public:\n", out);
      // The parameter text brings its own parentheses: name Foo, type int and "(int a)" give
      // "virtual int ServeFoo (int a)=0;".
      std::fprintf(out, "virtual %s Serve%s %s=0;\n", r.returnType, r.name, r.parameterText);
      std::fputs("};\n\n", out);
    }
    std::fputs("#endif\n", out);
  });
}

void WriteServerSkeletons(std::FILE* out, const ChannelTable& table) {
  for (int i = 0; i < table.count; ++i) {
    const ChannelRecord& r = table.records[i];
    // Servers count from 1, so records[0] becomes Server1.
    int k = i + 1;
    std::fprintf(out, "class Server%d : public %s {\n", k, r.name);
    std::fputs("public:\n", out);
    std::fprintf(out, "    %s Serve%s %s;\n", r.returnType, r.name, r.parameterText);
    std::fputs("};\n", out);
    std::fprintf(out, "%s Server%d::Serve%s %s {}\n\n", r.returnType, k, r.name, r.parameterText);
  }
}

}  // namespace register_gen
}  // namespace hubgen
