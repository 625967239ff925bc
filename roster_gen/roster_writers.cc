#include "roster_gen/roster_writers.h"

#include <cstdio>

#include "driver/output_file.h"
#include "register_gen/channel_defs.h"
#include "spec/channel_table.h"

namespace hubgen {
namespace roster_gen {

void WriteHubSource(const ChannelTable& table) {
  WriteOutputFile(kHubSourceFile, [&](std::FILE* out) {
    std::fputs("//  Module: ROSTER.CPP\n\n", out);
    std::fputs("#include <stdio.h>\n", out);
    std::fprintf(out, "#include \"%s\"\n", kHubHeaderFile);
    std::fprintf(out, "#include \"%s\"\n\n", register_gen::kChannelDefsFile);
    std::fputs("    Roster oRoster;\n\n", out);
    for (int i = 0; i < table.count; ++i) {
      const char* n = table.records[i].name;
      std::fprintf(out, "int Roster::Connect (%s *op) {\n", n);
      std::fprintf(out, "    return o%sChannel.Add(op); }\n", n);
      std::fprintf(out, "int Roster::Disconnect (%s *op) {\n", n);
      std::fprintf(out, "    return o%sChannel.Delete(op); }\n", n);
      std::fprintf(out, "void *Roster::First (%s *) {\n", n);
      std::fprintf(out, "    return o%sChannel.First(); }\n", n);
      std::fprintf(out, "void *Roster::Next (%s *) {\n", n);
      std::fprintf(out, "    return o%sChannel.Next(); }\n", n);
    }
  });
}

void WriteHubHeader(const ChannelTable& table) {
  WriteOutputFile(kHubHeaderFile, [&](std::FILE* out) {
    std::fputs("#ifndef _roster_h_\n", out);
    std::fputs("#define _roster_h_\n\n", out);
    std::fputs("//  Module: ROSTER.H\n\n", out);
    std::fputs("#include \"CHANNEL.H\"\n", out);
    std::fprintf(out, "#include \"%s\"\n\n", register_gen::kChannelDefsFile);
    std::fputs("class Roster {\n", out);
    for (int i = 0; i < table.count; ++i) {
      std::fprintf(out, "    Channel o%sChannel;\n", table.records[i].name);
    }
    std::fputs("public:\n", out);
    for (int i = 0; i < table.count; ++i) {
      const char* n = table.records[i].name;
      std::fprintf(out, "    int Connect (%s *op);\n", n);
      std::fprintf(out, "    int Disconnect (%s *op);\n", n);
      std::fprintf(out, "    int ChannelStatus (%s *)\n", n);
      std::fprintf(out, "    {return o%sChannel.Status();}\n", n);
      std::fprintf(out, "    void *First (%s *);\n", n);
      std::fprintf(out, "    void *Next (%s *);\n", n);
    }
    std::fputs("};\n\n", out);
    std::fputs("    extern Roster    oRoster;\n\n", out);
    std::fputs("#endif\n", out);
  });
}

void WriteAppSample(const ChannelTable& table) {
  WriteOutputFile(kAppSampleFile, [&](std::FILE* out) {
    std::fputs("//  Module: APP.CPP\n\n", out);
    std::fputs("//  Cut and paste the contents of this module to create\n", out);
    std::fputs("//  application code.  There are two sections: Client\n", out);
    std::fputs("//  calls and Server methods.\n\n", out);
    std::fprintf(out, "#include \"%s\"\n\n", register_gen::kChannelDefsFile);
    std::fputs("//  Client calls --\n\n", out);
    for (int i = 0; i < table.count; ++i) {
      const ChannelRecord& r = table.records[i];
      std::fprintf(out, "    void *op = oRoster.First((%s *)NULL);\n", r.name);
      std::fprintf(out, "    ((%s *)op)->Serve%s%s;\n", r.name, r.name, r.callArguments);
      std::fprintf(out, "    op = oRoster.Next((%s *)NULL);\n", r.name);
      std::fprintf(out, "    ((%s *)op)->Serve%s%s;\n", r.name, r.name, r.callArguments);
    }
    std::fputs("\n//  Server methods --\n\n", out);
    register_gen::WriteServerSkeletons(out, table);
  });
}

}  // namespace roster_gen
}  // namespace hubgen
