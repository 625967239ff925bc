/*
 * Appends the head and the server classes of the sample application to the caller's OutputText;
 * the head must come first, since its include declares the base classes that the skeletons derive
 * from.
 */
#include "shared_gen/server_writers.h"

#include "output/output_file.h"
#include "reader/channel_table.h"

namespace hubgen {
namespace shared_gen {

void WriteAppPreamble(OutputText& out, const char* caller, const char* callee) {
  out.Put("//  Module: APP.CPP\n\n");
  out.Put("//  Cut and paste the contents of this module to create\n");
  out.Row("//  application code.  There are two sections: %s\n"_row, caller);
  out.Row("//  calls and %s methods.\n\n"_row, callee);
  out.Put("#include \"" HUBGEN_CHANNEL_DEFS_FILE "\"\n\n");
  out.Row("//  %s calls --\n\n"_row, caller);
}

void WriteServerSkeletons(OutputText& out, const ChannelTable& table) {
  for (int i = 0; i < table.count; ++i) {
    const ChannelRecord& r = table.records[i];
    // Class numbers start at 1, so the record at index 0 becomes Server1.
    int k = i + 1;
    out.Row("class Server%d : public %s {\n"_row, k, r.name);
    out.Put("public:\n");
    // The parameter text brings its own parentheses, so the format adds none: "(int a)" for a
    // channel Foo gives "ServeFoo (int a);".
    out.Row("    %s Serve%s %s;\n"_row, r.returnType, r.name, r.parameterText);
    out.Put("};\n");
    out.Row("%s Server%d::Serve%s %s {}\n\n"_row, r.returnType, k, r.name, r.parameterText);
  }
}

}  // namespace shared_gen
}  // namespace hubgen
