/*
 * Writes the three roster hub texts from the channel table: the hub's source, its header and a
 * sample application. The generated class holds one Channel list per channel and hands each
 * operation on to that list. It has no method that forwards a call: client code walks the servers
 * with First and Next and calls Serve<Name> itself, as the sample shows. Source and header rows
 * must name the same members and signatures.
 */
#include "roster_gen/roster_writers.h"

#include "output/output_file.h"
#include "reader/channel_table.h"
#include "shared_gen/server_writers.h"

namespace hubgen {
namespace roster_gen {

void WriteHubSource(const ChannelTable& table, OutputText& out) {
  out.Put("//  Module: " HUBGEN_ROSTER_SOURCE "\n\n");
  out.Put("#include <stdio.h>\n");
  out.Put("#include \"" HUBGEN_ROSTER_HEADER "\"\n");
  out.Put("#include \"" HUBGEN_CHANNEL_DEFS_FILE "\"\n\n");
  out.Put("    " HUBGEN_ROSTER_CLASS " " HUBGEN_ROSTER_OBJECT ";\n\n");
  for (int i = 0; i < table.count; ++i) {
    const char* n = table.records[i].name;
    out.Row("int " HUBGEN_ROSTER_CLASS "::Connect (%s *op) {\n"_row, n);
    // The list's own result becomes the hub's, and the closing brace stands in the same row.
    out.Row("    return o%sChannel.Add(op); }\n"_row, n);
    out.Row("int " HUBGEN_ROSTER_CLASS "::Disconnect (%s *op) {\n"_row, n);
    out.Row("    return o%sChannel.Delete(op); }\n"_row, n);
    // First and Next take a pointer only for its type, which selects the channel's overload; its
    // value is not used, so the parameter has no name.
    out.Row("void *" HUBGEN_ROSTER_CLASS "::First (%s *) {\n"_row, n);
    out.Row("    return o%sChannel.First(); }\n"_row, n);
    out.Row("void *" HUBGEN_ROSTER_CLASS "::Next (%s *) {\n"_row, n);
    out.Row("    return o%sChannel.Next(); }\n"_row, n);
  }
}

void WriteHubHeader(const ChannelTable& table, OutputText& out) {
  out.Put("#ifndef " HUBGEN_ROSTER_GUARD "\n");
  out.Put("#define " HUBGEN_ROSTER_GUARD "\n\n");
  out.Put("//  Module: " HUBGEN_ROSTER_HEADER "\n\n");
  out.Put("#include \"CHANNEL.H\"\n");
  out.Put("#include \"" HUBGEN_CHANNEL_DEFS_FILE "\"\n\n");
  out.Put("class " HUBGEN_ROSTER_CLASS " {\n");
  // A pass of its own, ahead of "public:", keeps the lists private; the second pass declares the
  // methods.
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
  out.Put("    extern " HUBGEN_ROSTER_CLASS "    " HUBGEN_ROSTER_OBJECT ";\n\n");
  out.Put("#endif\n");
}

void WriteAppSample(const ChannelTable& table, OutputText& out) {
  shared_gen::WriteAppPreamble(out, "Client", "Server");
  for (int i = 0; i < table.count; ++i) {
    const ChannelRecord& r = table.records[i];
    // NULL is cast to the channel's class because a bare NULL could not choose among the overloads
    // of several channels.
    out.Row("    void *op = " HUBGEN_ROSTER_OBJECT ".First((%s *)NULL);\n"_row, r.name);
    // The walk returns void *, so the server must be cast back to its class before the call.
    out.Row("    ((%s *)op)->Serve%s%s;\n"_row, r.name, r.name, r.callArguments);
    out.Row("    op = " HUBGEN_ROSTER_OBJECT ".Next((%s *)NULL);\n"_row, r.name);
    out.Row("    ((%s *)op)->Serve%s%s;\n"_row, r.name, r.name, r.callArguments);
  }
  out.Put("\n//  Server methods --\n\n");
  shared_gen::WriteServerSkeletons(out, table);
}

}  // namespace roster_gen
}  // namespace hubgen
