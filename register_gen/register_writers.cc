/*
 * Writes the three register hub texts from the channel table: the hub's source, its header and a
 * sample application. Each writer walks the records in table order and puts a record's name, types
 * and argument texts into fixed rows. The source and header must agree on the member names
 * op<Name>Channel and Execute<Name> and on each signature, so a change to a row in one needs its
 * match in the other.
 */
#include "register_gen/register_writers.h"

#include <cstring>

#include "output/output_file.h"
#include "reader/channel_table.h"
#include "shared_gen/server_writers.h"

namespace hubgen {
namespace register_gen {

bool IsVoidChannel(const char* returnType) { return std::strcmp(returnType, "void") == 0; }

void WriteHubSource(const ChannelTable& table, OutputText& out) {
  out.Put("//  Module: " HUBGEN_REGISTER_SOURCE "\n\n");
  out.Put("#include <stdio.h>\n");
  out.Put("#include \"" HUBGEN_REGISTER_HEADER "\"\n");
  out.Put("#include \"" HUBGEN_CHANNEL_DEFS_FILE "\"\n\n");
  out.Put("    " HUBGEN_REGISTER_CLASS " " HUBGEN_REGISTER_OBJECT ";\n\n");
  for (int i = 0; i < table.count; ++i) {
    const ChannelRecord& r = table.records[i];
    const char* n = r.name;
    // The methods of all channels share the names Connect and Disconnect; the parameter's type,
    // the channel's class, tells the overloads apart.
    out.Row("int " HUBGEN_REGISTER_CLASS "::Connect (%s *op) {\n"_row, n);
    out.Row("    if (op%sChannel == NULL) {\n"_row, n);
    out.Row("        op%sChannel = op;\n"_row, n);
    out.Put("        return 1;\n");
    out.Put("    } else {\n");
    out.Put("        return 0;\n");
    out.Put("    }\n");
    out.Put("}\n");
    out.Row("int " HUBGEN_REGISTER_CLASS "::Disconnect (%s *op) {\n"_row, n);
    // Only the server that is connected can disconnect itself; another one gets 0 and leaves the
    // pointer alone.
    out.Row("    if (op%sChannel == op) {\n"_row, n);
    out.Row("        op%sChannel = NULL;\n"_row, n);
    out.Put("        return 1;\n");
    out.Put("    } else {\n");
    out.Put("        return 0;\n");
    out.Put("    }\n");
    out.Put("}\n");
    out.Row("%s " HUBGEN_REGISTER_CLASS "::Execute%s %s {\n"_row, r.returnType, n, r.parameterText);
    out.Row("    if (op%sChannel == NULL)\n"_row, n);
    // With no server connected, a void channel returns plainly and another returns its default
    // cast to the return type, as in "return (int)5;" for a default of 5.
    if (IsVoidChannel(r.returnType)) {
      out.Put("        return;\n");
      // The hub keeps the server as void *, so the call casts it back to the channel's class. The
      // argument text brings its own parentheses.
      out.Row("    ((%s *)op%sChannel)->Serve%s%s;\n"_row, n, n, n, r.callArguments);
    } else {
      out.Row("        return (%s)%s;\n\n"_row, r.returnType, r.defaultReturn);
      out.Row("    return ((%s *)op%sChannel)->Serve%s%s;\n"_row, n, n, n, r.callArguments);
    }
    out.Put("}\n");
  }
}

void WriteHubHeader(const ChannelTable& table, OutputText& out) {
  out.Put("#ifndef " HUBGEN_REGISTER_GUARD "\n");
  out.Put("#define " HUBGEN_REGISTER_GUARD "\n\n");
  out.Put("//  Module: " HUBGEN_REGISTER_HEADER "\n\n");
  out.Put("#include <stddef.h>\n");
  out.Put("#include \"" HUBGEN_CHANNEL_DEFS_FILE "\"\n\n");
  out.Put("class " HUBGEN_REGISTER_CLASS " {\n");
  // These rows come before "public:", so the pointers are private. The class gets no constructor:
  // the pointers start as NULL because the hub object is a global, which is zeroed before use.
  for (int i = 0; i < table.count; ++i) {
    out.Row("    void *op%sChannel;\n"_row, table.records[i].name);
  }
  out.Put("public:\n");
  for (int i = 0; i < table.count; ++i) {
    const ChannelRecord& r = table.records[i];
    out.Row("    int Connect (%s *op);\n"_row, r.name);
    out.Row("    int Disconnect (%s *op);\n"_row, r.name);
    // The parameter has no name, as only its type matters: it picks the channel to ask about.
    out.Row("    int ChannelStatus (%s *)\n"_row, r.name);
    out.Row("    {return op%sChannel!=NULL;}\n"_row, r.name);
    out.Row("    %s Execute%s %s;\n"_row, r.returnType, r.name, r.parameterText);
  }
  out.Put("};\n\n");
  out.Put("    extern " HUBGEN_REGISTER_CLASS "    " HUBGEN_REGISTER_OBJECT ";\n\n");
  out.Put("#endif\n");
}

void WriteAppSample(const ChannelTable& table, OutputText& out) {
  shared_gen::WriteAppPreamble(out, "Client", "Server");
  for (int i = 0; i < table.count; ++i) {
    const ChannelRecord& r = table.records[i];
    // The call passes the parameter names as arguments, so the sample compiles only where
    // variables of those names exist.
    out.Row("    " HUBGEN_REGISTER_OBJECT ".Execute%s%s;\n"_row, r.name, r.callArguments);
  }
  out.Put("\n//  Server methods --\n\n");
  shared_gen::WriteServerSkeletons(out, table);
}

}  // namespace register_gen
}  // namespace hubgen
