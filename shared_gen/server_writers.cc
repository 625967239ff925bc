#include "shared_gen/server_writers.h"

#include "output/output_file.h"
#include "spec/channel_table.h"

namespace hubgen {
namespace shared_gen {

void WriteChannelDefs(const ChannelTable& table, const HubDescription& hub) {
  // The view is a whole text of its own, a constant of the hub's description.
  const char* member = hub.serverMember.data();
  WriteOutputFile(kChannelDefsFile, [&](OutputText& out) {
    out.Put("#ifndef _chnnldef_h_\n");
    out.Put("#define _chnnldef_h_\n\n");
    out.Put("//  Module: CHNNLDEF.H\n\n");
    for (int i = 0; i < table.count; ++i) {
      const ChannelRecord& r = table.records[i];
      out.Row("class %s {\n", r.name);
      out.Put("public:\n");
      out.Row("virtual %s %s%s %s=0;\n", hub.returnsVoid ? "void" : r.returnType, member, r.name,
              r.parameterText);
      out.Put("};\n\n");
    }
    out.Put("#endif\n");
  });
}

void WriteAppPreamble(OutputText& out, const char* caller, const char* callee) {
  out.Put("//  Module: APP.CPP\n\n");
  out.Put("//  Cut and paste the contents of this module to create\n");
  out.Row("//  application code.  There are two sections: %s\n", caller);
  out.Row("//  calls and %s methods.\n\n", callee);
  out.Row("#include \"%s\"\n\n", kChannelDefsFile);
  out.Row("//  %s calls --\n\n", caller);
}

void WriteServerSkeletons(OutputText& out, const ChannelTable& table) {
  for (int i = 0; i < table.count; ++i) {
    const ChannelRecord& r = table.records[i];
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
