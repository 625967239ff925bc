/*
 * Carries one run from the command line to the written files, the same way for each program; what
 * differs comes in through the ProgramProfile. The specification is read to its end into a
 * ChannelTable before the first output file is opened. A declaration that is refused while reading
 * therefore ends the run with the output files of an earlier run untouched.
 */
#include "driver/run_program.h"

#include <cstdio>

#include "messages/fatal.h"
#include "output/output_file.h"
#include "platform/platform.h"
#include "reader/channel_table.h"
#include "reader/spec_reader.h"
#include "rules/declaration_rules.h"

namespace hubgen {
namespace {

constexpr char kCopyrightNotice[] = "Copyright (C) The hubgen authors. MIT licence.";

}  // namespace

void WriteFiles(const ProgramProfile& profile, const ChannelTable& table) {
  for (const OutputFile& file : profile.files) {
    WriteOutputFile(file.name, [&](OutputText& out) { file.write(table, out); });
  }
}

void ReadChannels(const ProgramProfile& profile, SpecReader* reader, ChannelTable* table) {
  DeclarationChecker checker(*profile.hub);
  while (table->ParseChannel(reader)) checker.Check(*table, *reader);
}

int RunProgram(const ProgramProfile& profile, int argc, char** argv) {
  platform::StartRun();
  std::fputs(profile.bannerText, stdout);
  std::printf("\n    %s\n\n", kCopyrightNotice);
  int count = 0;
  char** arguments = platform::Arguments(argc, argv, &count);
  if (arguments == nullptr) ExecutionError(message::kOutOfMemory);
  // The count includes the program's own name, so 2 means one argument. UsageError does not
  // return, which keeps arguments[1] below in range.
  if (count != 2) UsageError(profile.usageText);
  // Set before the open, so that even a failure to open has its editors' form.
  SetSourceName(arguments[1]);

  // An argument that looks like an option ("--help") and names no file gets a note that says
  // what the program takes.
  Notes notFound;
  if (arguments[1][0] == '-') {
    Note note;
    note.where = profile.name;
    note.placed = false;
    note.text = profile.argumentNote;
    notFound.Add(note);
  }
  SpecReader reader;
  reader.Open(arguments[1], notFound);
  ChannelTable table;
  ReadChannels(profile, &reader, &table);

  WriteFiles(profile, table);
  std::fputs(profile.completionText, stdout);
  return 0;
}

}  // namespace hubgen
