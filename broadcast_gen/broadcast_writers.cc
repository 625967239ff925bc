/*
 * Turns the channel table into the text of a hub class, its header and a sample to paste from. The
 * three writers share no state but must agree: the header declares one list and one set of
 * overloads per record, the source defines them, and the sample calls them through the hub object.
 * Names fixed for the hub are macros joined to the neighbouring literals, while channel names and
 * parameter lists fill each row's %s in order.
 */
#include "broadcast_gen/broadcast_writers.h"

#include "output/output_file.h"
#include "reader/channel_table.h"
#include "shared_gen/server_writers.h"

namespace hubgen {
namespace broadcast_gen {

// Every Receive<Name> and Broadcast<Name> returns void, whatever the declaration says.

void WriteHubSource(const ChannelTable& table, OutputText& out) {
  out.Put("//  Module: " HUBGEN_BROADCAST_SOURCE "\n\n");
  out.Put("#include <stdio.h>\n");
  out.Put("#include \"" HUBGEN_BROADCAST_HEADER "\"\n");
  out.Put("#include \"" HUBGEN_CHANNEL_DEFS_FILE "\"\n\n");
  out.Put("    " HUBGEN_BROADCAST_CLASS " " HUBGEN_BROADCAST_OBJECT ";\n\n");
  for (int i = 0; i < table.count; ++i) {
    const ChannelRecord& r = table.records[i];
    const char* n = r.name;
    // Connect and Disconnect are overloaded on the consumer's pointer type, so two records of one
    // name would define the same function twice.
    out.Row("int " HUBGEN_BROADCAST_CLASS "::Connect (%s *op) {\n"_row, n);
    out.Row("    return o%sChannel.Add(op); }\n"_row, n);
    out.Row("int " HUBGEN_BROADCAST_CLASS "::Disconnect (%s *op) {\n"_row, n);
    out.Row("    return o%sChannel.Delete(op); }\n"_row, n);
    // The parameter text brings its own parentheses and also stands in the header's declaration,
    // so a default value in it would be given twice, which C++ rejects.
    out.Row("void " HUBGEN_BROADCAST_CLASS "::Broadcast%s %s {\n"_row, n, r.parameterText);
    // The loop's op hides a parameter of that name, and Receive would then be passed the list
    // entry instead.
    out.Row("    for (void *op = o%sChannel.First();\n"_row, n);
    out.Put("         op != NULL;\n");
    out.Row("         op = o%sChannel.Next())\n"_row, n);
    out.Put("    {\n");
    // The cast back from void* relies on the list being private and filled only by the Connect of
    // this type. For channel Point with call arguments (x), the row reads ((Point
    // *)op)->ReceivePoint(x);
    out.Row("        ((%s *)op)->Receive%s%s;\n"_row, n, n, r.callArguments);
    out.Put("    }\n}\n");
  }
}

void WriteHubHeader(const ChannelTable& table, OutputText& out) {
  out.Put("#ifndef " HUBGEN_BROADCAST_GUARD "\n");
  out.Put("#define " HUBGEN_BROADCAST_GUARD "\n\n");
  out.Put("//  Module: " HUBGEN_BROADCAST_HEADER "\n\n");
  out.Put("#include \"CHANNEL.H\"\n");
  out.Put("#include \"" HUBGEN_CHANNEL_DEFS_FILE "\"\n\n");
  out.Put("class " HUBGEN_BROADCAST_CLASS " {\n");
  // A loop of its own, so that every list comes before "public:" and stays private.
  for (int i = 0; i < table.count; ++i) {
    out.Row("    Channel o%sChannel;\n"_row, table.records[i].name);
  }
  out.Put("public:\n");
  for (int i = 0; i < table.count; ++i) {
    const ChannelRecord& r = table.records[i];
    out.Row("    int Connect (%s *op);\n"_row, r.name);
    out.Row("    int Disconnect (%s *op);\n"_row, r.name);
    // The parameter has no name because its type alone picks the overload.
    out.Row("    int ChannelStatus (%s *)\n"_row, r.name);
    out.Row("    {return o%sChannel.Status();}\n"_row, r.name);
    out.Row("    void Broadcast%s %s;\n"_row, r.name, r.parameterText);
  }
  out.Put("};\n\n");
  out.Put("    extern " HUBGEN_BROADCAST_CLASS "    " HUBGEN_BROADCAST_OBJECT ";\n\n");
  out.Put("#endif\n");
}

void WriteAppSample(const ChannelTable& table, OutputText& out) {
  shared_gen::WriteAppPreamble(out, "Producer", "Consumer");
  for (int i = 0; i < table.count; ++i) {
    const ChannelRecord& r = table.records[i];
    out.Row("    " HUBGEN_BROADCAST_OBJECT ".Broadcast%s%s;\n"_row, r.name, r.callArguments);
  }
  out.Put("\n//  Consumer methods --\n\n");
  for (int i = 0; i < table.count; ++i) {
    const ChannelRecord& r = table.records[i];
    // Numbered from 1 in table order: the first record gives Consumer1.
    int k = i + 1;
    out.Row("class Consumer%d : public %s {\n"_row, k, r.name);
    out.Put("public:\n");
    out.Row("    void Receive%s %s;\n"_row, r.name, r.parameterText);
    out.Put("};\n");
    out.Row("void Consumer%d::Receive%s %s {}\n\n"_row, k, r.name, r.parameterText);
  }
}

}  // namespace broadcast_gen
}  // namespace hubgen
