/*
 * Turns the parsed channel records, in table order, into C++ text: abstract classes in a header,
 * and skeletons whose Serve signatures must match them to override.
 */
#include "shared_gen/server_writers.h"

#include "output/output_file.h"
#include "spec/channel_table.h"

namespace hubgen {
namespace shared_gen {

void WriteChannelDefs(const ChannelTable& table) {
  WriteOutputFile(kChannelDefsFile, [&](OutputText& out) {
    out.Put("#ifndef _chnnldef_h_\n");
    out.Put("#define _chnnldef_h_\n\n");
    out.Put("//  Module: CHNNLDEF.H\n\n");
    for (int i = 0; i < table.count; ++i) {
      const ChannelRecord& r = table.records[i];
      out.Row("class %s {\n", r.name);
      out.Put("public:\n");
      // The parameter text brings its own parentheses: long, Ping and "(int a)" give "virtual long
      // ServePing (int a)=0;".
      out.Row("virtual %s Serve%s %s=0;\n", r.returnType, r.name, r.parameterText);
      out.Put("};\n\n");
    }
    out.Put("#endif\n");
  });
}

void WriteServerSkeletons(OutputText& out, const ChannelTable& table) {
  for (int i = 0; i < table.count; ++i) {
    const ChannelRecord& r = table.records[i];
    // Numbers start at 1, so records[0] becomes Server1; the definition below must use the same k.
    int k = i + 1;
    out.Row("class Server%d : public %s {\n", k, r.name);
    out.Put("public:\n");
    out.Row("    %s Serve%s %s;\n", r.returnType, r.name, r.parameterText);
    out.Put("};\n");
    out.Row("%s Server%d::Serve%s %s {}\n\n", r.returnType, k, r.name, r.parameterText);
  }
}

}  // namespace shared_gen
}  // namespace hubgen
