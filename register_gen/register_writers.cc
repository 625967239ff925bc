#include "register_gen/register_writers.h"

#include <cctype>
#include <cstdio>

#include "driver/output_file.h"
#include "register_gen/channel_defs.h"
#include "spec/channel_table.h"

namespace hubgen {
namespace register_gen {

bool IsVoidChannel(const char* returnType) {
  const char* kVoid = "void";
  for (; *kVoid != '\0'; ++kVoid, ++returnType) {
    if (std::tolower(static_cast<unsigned char>(*returnType)) != *kVoid) return false;
  }
  return *returnType == '\0';
}

void WriteHubSource(const ChannelTable& table) {
  WriteOutputFile(kHubSourceFile, [&](std::FILE* out) {
    std::fputs("//  Module: REGISTER.CPP\n\n", out);
    std::fputs("#include <stdio.h>\n", out);
    std::fprintf(out, "#include \"%s\"\n", kHubHeaderFile);
    std::fprintf(out, "#include \"%s\"\n\n", kChannelDefsFile);
    std::fputs("    Register oRegister;\n\n", out);
    for (int i = 0; i < table.count; ++i) {
      const ChannelRecord& r = table.records[i];
      const char* n = r.name;
      std::fprintf(out, "int Register::Connect (%s *op) {\n", n);
      std::fprintf(out, "    if (op%sChannel == NULL) {\n", n);
      std::fprintf(out, "        op%sChannel = op;\n", n);
      std::fputs("        return 1;\n", out);
      std::fputs("    } else {\n", out);
      std::fputs("        return 0;\n", out);
      std::fputs("    }\n", out);
      std::fputs("}\n", out);
      std::fprintf(out, "int Register::Disconnect (%s *op) {\n", n);
      std::fprintf(out, "    if (op%sChannel == op) {\n", n);
      std::fprintf(out, "        op%sChannel = NULL;\n", n);
      std::fputs("        return 1;\n", out);
      std::fputs("    } else {\n", out);
      std::fputs("        return 0;\n", out);
      std::fputs("    }\n", out);
      std::fputs("}\n", out);
      std::fprintf(out, "%s Register::Execute%s %s {\n", r.returnType, n, r.parameterText);
      std::fprintf(out, "    if (op%sChannel == NULL)\n", n);
      if (IsVoidChannel(r.returnType)) {
        std::fputs("        return;\n", out);
        std::fprintf(out, "    ((%s *)op%sChannel)->Serve%s%s;\n", n, n, n, r.callArguments);
      } else {
        std::fprintf(out, "        return (%s)%s;\n\n", r.returnType, r.defaultReturn);
        std::fprintf(out, "    return ((%s *)op%sChannel)->Serve%s%s;\n", n, n, n, r.callArguments);
      }
      std::fputs("}\n", out);
    }
  });
}

void WriteHubHeader(const ChannelTable& table) {
  WriteOutputFile(kHubHeaderFile, [&](std::FILE* out) {
    std::fputs("#ifndef _register_h_\n", out);
    std::fputs("#define _register_h_\n\n", out);
    std::fputs("//  Module: REGISTER.H\n\n", out);
    std::fputs("#include <stddef.h>\n", out);
    std::fprintf(out, "#include \"%s\"\n\n", kChannelDefsFile);
    std::fputs("class Register {\n", out);
    for (int i = 0; i < table.count; ++i) {
      std::fprintf(out, "    void *op%sChannel;\n", table.records[i].name);
    }
    std::fputs("public:\n", out);
    for (int i = 0; i < table.count; ++i) {
      const ChannelRecord& r = table.records[i];
      std::fprintf(out, "    int Connect (%s *op);\n", r.name);
      std::fprintf(out, "    int Disconnect (%s *op);\n", r.name);
      std::fprintf(out, "    int ChannelStatus (%s *)\n", r.name);
      std::fprintf(out, "    {return op%sChannel!=NULL;}\n", r.name);
      std::fprintf(out, "    %s Execute%s %s;\n", r.returnType, r.name, r.parameterText);
    }
    std::fputs("};\n\n", out);
    std::fputs("    extern Register    oRegister;\n\n", out);
    std::fputs("#endif\n", out);
  });
}

void WriteAppSample(const ChannelTable& table) {
  WriteOutputFile(kAppSampleFile, [&](std::FILE* out) {
    std::fputs("//  Module: APP.CPP\n\n", out);
    std::fputs("//  Cut and paste the contents of this module to create\n", out);
    std::fputs("//  application code.  There are two sections: Client\n", out);
    std::fputs("//  calls and Server methods.\n\n", out);
    std::fprintf(out, "#include \"%s\"\n\n", kChannelDefsFile);
    std::fputs("//  Client calls --\n\n", out);
    for (int i = 0; i < table.count; ++i) {
      const ChannelRecord& r = table.records[i];
      std::fprintf(out, "    oRegister.Execute%s%s;\n", r.name, r.callArguments);
    }
    std::fputs("\n//  Server methods --\n\n", out);
    WriteServerSkeletons(out, table);
  });
}

}  // namespace register_gen
}  // namespace hubgen
