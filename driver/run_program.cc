#include "driver/run_program.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include <csignal>
#include <cstdio>

#include "messages/fatal.h"
#include "rules/declaration_rules.h"
#include "spec/channel_table.h"
#include "spec/spec_reader.h"

namespace hubgen {
namespace {

constexpr char kCopyrightNotice[] = "Copyright (C) The hubgen authors. MIT licence.";

}  // namespace

void ReadChannels(const ProgramProfile& profile, SpecReader* reader, ChannelTable* table) {
  DeclarationChecker checker(profile.program, *profile.hub);
  while (table->ParseChannel(reader)) checker.Check(*table, reader->Here());
}

int RunProgram(const ProgramProfile& profile, int argc, char** argv) {
#if defined(_WIN32)
  // The console lines in the platform's text mode, chosen here: each "\n" ends a line as CR LF.
  _setmode(_fileno(stdout), _O_TEXT);
#else
  // Over a file-size limit a write then fails with EFBIG, and a write to a pipe whose reader
  // has gone with EPIPE: each is reported like any failed write, instead of the signal ending
  // the run without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
#endif
  std::fputs(profile.bannerText, stdout);
  std::printf("\n    %s\n\n", kCopyrightNotice);
  if (argc != 2) UsageError(profile.usageText);

  SpecReader reader;
  reader.Open(argv[1]);
  ChannelTable table;
  table.count = 0;
  ReadChannels(profile, &reader, &table);

  for (const OutputFile& file : profile.files) file.write(table);
  std::fputs(profile.completionText, stdout);
  return 0;
}

}  // namespace hubgen
