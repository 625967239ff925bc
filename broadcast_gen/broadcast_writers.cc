#include "broadcast_gen/broadcast_writers.h"

#include <cstdio>

#include "driver/output_file.h"
#include "spec/channel_table.h"

namespace hubgen {
namespace broadcast_gen {

// Every Receive<Name> and Broadcast<Name> returns void, whatever the declaration says.

void WriteChannelDefs(const ChannelTable& table) {
  WriteOutputFile(kChannelDefsFile, [&](std::FILE* out) {
    std::fputs("#ifndef _chnnldef_h_\n", out);
    std::fputs("#define _chnnldef_h_\n\n", out);
    std::fputs("//  Module: CHNNLDEF.H\n\n", out);
    for (int i = 0; i < table.count; ++i) {
      const ChannelRecord& r = table.records[i];
      std::fprintf(out, "class %s {\n", r.name);
      std::fputs("public:\n", out);
      std::fprintf(out, "virtual void Receive%s %s=0;\n", r.name, r.parameterText);
      std::fputs("};\n\n", out);
    }
    std::fputs("#endif\n", out);
  });
}

void WriteHubSource(const ChannelTable& table) {
  WriteOutputFile(kHubSourceFile, [&](std::FILE* out) {
    std::fputs("//  Module: BRDCASTR.CPP\n\n", out);
    std::fputs("#include <stdio.h>\n", out);
    std::fprintf(out, "#include \"%s\"\n", kHubHeaderFile);
    std::fprintf(out, "#include \"%s\"\n\n", kChannelDefsFile);
    std::fputs("    Broadcaster oBroadcaster;\n\n", out);
    for (int i = 0; i < table.count; ++i) {
      const ChannelRecord& r = table.records[i];
      const char* n = r.name;
      std::fprintf(out, "int Broadcaster::Connect (%s *op) {\n", n);
      std::fprintf(out, "    return o%sChannel.Add(op); }\n", n);
      std::fprintf(out, "int Broadcaster::Disconnect (%s *op) {\n", n);
      std::fprintf(out, "    return o%sChannel.Delete(op); }\n", n);
      std::fprintf(out, "void Broadcaster::Broadcast%s %s {\n", n, r.parameterText);
      std::fprintf(out, "    for (void *op = o%sChannel.First();\n", n);
      std::fputs("         op != NULL;\n", out);
      std::fprintf(out, "         op = o%sChannel.Next())\n", n);
      std::fputs("    {\n", out);
      std::fprintf(out, "        ((%s *)op)->Receive%s%s;\n", n, n, r.callArguments);
      std::fputs("    }\n}\n", out);
    }
  });
}

void WriteHubHeader(const ChannelTable& table) {
  WriteOutputFile(kHubHeaderFile, [&](std::FILE* out) {
    std::fputs("#ifndef _brdcastr_h_\n", out);
    std::fputs("#define _brdcastr_h_\n\n", out);
    std::fputs("//  Module: BRDCASTR.H\n\n", out);
    std::fputs("#include \"CHANNEL.H\"\n", out);
    std::fprintf(out, "#include \"%s\"\n\n", kChannelDefsFile);
    std::fputs("class Broadcaster {\n", out);
    for (int i = 0; i < table.count; ++i) {
      std::fprintf(out, "    Channel o%sChannel;\n", table.records[i].name);
    }
    std::fputs("public:\n", out);
    for (int i = 0; i < table.count; ++i) {
      const ChannelRecord& r = table.records[i];
      std::fprintf(out, "    int Connect (%s *op);\n", r.name);
      std::fprintf(out, "    int Disconnect (%s *op);\n", r.name);
      std::fprintf(out, "    int ChannelStatus (%s *)\n", r.name);
      std::fprintf(out, "    {return o%sChannel.Status();}\n", r.name);
      std::fprintf(out, "    void Broadcast%s %s;\n", r.name, r.parameterText);
    }
    std::fputs("};\n\n", out);
    std::fputs("    extern Broadcaster    oBroadcaster;\n\n", out);
    std::fputs("#endif\n", out);
  });
}

void WriteAppSample(const ChannelTable& table) {
  WriteOutputFile(kAppSampleFile, [&](std::FILE* out) {
    std::fputs("//  Module: APP.CPP\n\n", out);
    std::fputs("//  Cut and paste the contents of this module to create\n", out);
    std::fputs("//  application code.  There are two sections: Producer\n", out);
    std::fputs("//  calls and Consumer methods.\n\n", out);
    std::fprintf(out, "#include \"%s\"\n\n", kChannelDefsFile);
    std::fputs("//  Producer calls --\n\n", out);
    for (int i = 0; i < table.count; ++i) {
      const ChannelRecord& r = table.records[i];
      std::fprintf(out, "    oBroadcaster.Broadcast%s%s;\n", r.name, r.callArguments);
    }
    std::fputs("\n//  Consumer methods --\n\n", out);
    for (int i = 0; i < table.count; ++i) {
      const ChannelRecord& r = table.records[i];
      int k = i + 1;
      std::fprintf(out, "class Consumer%d : public %s {\n", k, r.name);
      std::fputs("public:\n", out);
      std::fprintf(out, "    void Receive%s %s;\n", r.name, r.parameterText);
      std::fputs("};\n", out);
      std::fprintf(out, "void Consumer%d::Receive%s %s {}\n\n", k, r.name, r.parameterText);
    }
  });
}

}  // namespace broadcast_gen
}  // namespace hubgen
