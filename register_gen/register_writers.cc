#include "register_gen/register_writers.h"

#include <cstring>

#include "output/output_file.h"
#include "reader/channel_table.h"
#include "shared_gen/server_writers.h"

namespace hubgen {
namespace register_gen {

bool IsVoidChannel(const char* returnType) { return std::strcmp(returnType, "void") == 0; }

void WriteHubSource(const ChannelTable& table, OutputText& out) {
  const char* hub = kHub.className;
  out.Row("//  Module: %s\n\n"_row, kHub.sourceFile);
  out.Put("#include <stdio.h>\n");
  out.Row("#include \"%s\"\n"_row, kHub.headerFile);
  out.Row("#include \"%s\"\n\n"_row, shared_gen::kChannelDefsFile);
  out.Row("    %s %s;\n\n"_row, hub, kHub.objectName);
  for (int i = 0; i < table.count; ++i) {
    const ChannelRecord& r = table.records[i];
    const char* n = r.name;
    out.Row("int %s::Connect (%s *op) {\n"_row, hub, n);
    out.Row("    if (op%sChannel == NULL) {\n"_row, n);
    out.Row("        op%sChannel = op;\n"_row, n);
    out.Put("        return 1;\n");
    out.Put("    } else {\n");
    out.Put("        return 0;\n");
    out.Put("    }\n");
    out.Put("}\n");
    out.Row("int %s::Disconnect (%s *op) {\n"_row, hub, n);
    out.Row("    if (op%sChannel == op) {\n"_row, n);
    out.Row("        op%sChannel = NULL;\n"_row, n);
    out.Put("        return 1;\n");
    out.Put("    } else {\n");
    out.Put("        return 0;\n");
    out.Put("    }\n");
    out.Put("}\n");
    out.Row("%s %s::Execute%s %s {\n"_row, r.returnType, hub, n, r.parameterText);
    out.Row("    if (op%sChannel == NULL)\n"_row, n);
    if (IsVoidChannel(r.returnType)) {
      out.Put("        return;\n");
      out.Row("    ((%s *)op%sChannel)->Serve%s%s;\n"_row, n, n, n, r.callArguments);
    } else {
      out.Row("        return (%s)%s;\n\n"_row, r.returnType, r.defaultReturn);
      out.Row("    return ((%s *)op%sChannel)->Serve%s%s;\n"_row, n, n, n, r.callArguments);
    }
    out.Put("}\n");
  }
}

void WriteHubHeader(const ChannelTable& table, OutputText& out) {
  out.Row("#ifndef %s\n"_row, kHub.includeGuard);
  out.Row("#define %s\n\n"_row, kHub.includeGuard);
  out.Row("//  Module: %s\n\n"_row, kHub.headerFile);
  out.Put("#include <stddef.h>\n");
  out.Row("#include \"%s\"\n\n"_row, shared_gen::kChannelDefsFile);
  out.Row("class %s {\n"_row, kHub.className);
  for (int i = 0; i < table.count; ++i) {
    out.Row("    void *op%sChannel;\n"_row, table.records[i].name);
  }
  out.Put("public:\n");
  for (int i = 0; i < table.count; ++i) {
    const ChannelRecord& r = table.records[i];
    out.Row("    int Connect (%s *op);\n"_row, r.name);
    out.Row("    int Disconnect (%s *op);\n"_row, r.name);
    out.Row("    int ChannelStatus (%s *)\n"_row, r.name);
    out.Row("    {return op%sChannel!=NULL;}\n"_row, r.name);
    out.Row("    %s Execute%s %s;\n"_row, r.returnType, r.name, r.parameterText);
  }
  out.Put("};\n\n");
  out.Row("    extern %s    %s;\n\n"_row, kHub.className, kHub.objectName);
  out.Put("#endif\n");
}

void WriteAppSample(const ChannelTable& table, OutputText& out) {
  shared_gen::WriteAppPreamble(out, "Client", "Server");
  for (int i = 0; i < table.count; ++i) {
    const ChannelRecord& r = table.records[i];
    out.Row("    %s.Execute%s%s;\n"_row, kHub.objectName, r.name, r.callArguments);
  }
  out.Put("\n//  Server methods --\n\n");
  shared_gen::WriteServerSkeletons(out, table);
}

}  // namespace register_gen
}  // namespace hubgen
