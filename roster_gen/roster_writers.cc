#include "roster_gen/roster_writers.h"

#include "output/output_file.h"
#include "reader/channel_table.h"
#include "shared_gen/server_writers.h"

namespace hubgen {
namespace roster_gen {

void WriteHubSource(const ChannelTable& table, OutputText& out) {
  const char* hub = kHub.className;
  out.Row("//  Module: %s\n\n"_row, kHub.sourceFile);
  out.Put("#include <stdio.h>\n");
  out.Row("#include \"%s\"\n"_row, kHub.headerFile);
  out.Row("#include \"%s\"\n\n"_row, shared_gen::kChannelDefsFile);
  out.Row("    %s %s;\n\n"_row, hub, kHub.objectName);
  for (int i = 0; i < table.count; ++i) {
    const char* n = table.records[i].name;
    out.Row("int %s::Connect (%s *op) {\n"_row, hub, n);
    out.Row("    return o%sChannel.Add(op); }\n"_row, n);
    out.Row("int %s::Disconnect (%s *op) {\n"_row, hub, n);
    out.Row("    return o%sChannel.Delete(op); }\n"_row, n);
    out.Row("void *%s::First (%s *) {\n"_row, hub, n);
    out.Row("    return o%sChannel.First(); }\n"_row, n);
    out.Row("void *%s::Next (%s *) {\n"_row, hub, n);
    out.Row("    return o%sChannel.Next(); }\n"_row, n);
  }
}

void WriteHubHeader(const ChannelTable& table, OutputText& out) {
  out.Row("#ifndef %s\n"_row, kHub.includeGuard);
  out.Row("#define %s\n\n"_row, kHub.includeGuard);
  out.Row("//  Module: %s\n\n"_row, kHub.headerFile);
  out.Put("#include \"CHANNEL.H\"\n");
  out.Row("#include \"%s\"\n\n"_row, shared_gen::kChannelDefsFile);
  out.Row("class %s {\n"_row, kHub.className);
  for (int i = 0; i < table.count; ++i) {
    out.Row("    Channel o%sChannel;\n"_row, table.records[i].name);
  }
  out.Put("public:\n");
  for (int i = 0; i < table.count; ++i) {
    const char* n = table.records[i].name;
    out.Row("    int Connect (%s *op);\n"_row, n);
    out.Row("    int Disconnect (%s *op);\n"_row, n);
    out.Row("    int ChannelStatus (%s *)\n"_row, n);
    out.Row("    {return o%sChannel.Status();}\n"_row, n);
    out.Row("    void *First (%s *);\n"_row, n);
    out.Row("    void *Next (%s *);\n"_row, n);
  }
  out.Put("};\n\n");
  out.Row("    extern %s    %s;\n\n"_row, kHub.className, kHub.objectName);
  out.Put("#endif\n");
}

void WriteAppSample(const ChannelTable& table, OutputText& out) {
  shared_gen::WriteAppPreamble(out, "Client", "Server");
  for (int i = 0; i < table.count; ++i) {
    const ChannelRecord& r = table.records[i];
    out.Row("    void *op = %s.First((%s *)NULL);\n"_row, kHub.objectName, r.name);
    out.Row("    ((%s *)op)->Serve%s%s;\n"_row, r.name, r.name, r.callArguments);
    out.Row("    op = %s.Next((%s *)NULL);\n"_row, kHub.objectName, r.name);
    out.Row("    ((%s *)op)->Serve%s%s;\n"_row, r.name, r.name, r.callArguments);
  }
  out.Put("\n//  Server methods --\n\n");
  shared_gen::WriteServerSkeletons(out, table);
}

}  // namespace roster_gen
}  // namespace hubgen
