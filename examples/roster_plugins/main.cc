// Plugins connect to the roster; the application walks the roster until one handles a command.
#include <cstdio>
#include <cstring>

#include "ROSTER.H"

class Plugin : public Handle, public Describe {
 public:
  // Keeps the pointers, not copies, so both strings must outlive the plugin; the literals in main
  // do.
  Plugin(const char* name, const char* verb) : name_(name), verb_(verb) {}
  int ServeHandle(const char* command) { return std::strcmp(command, verb_) == 0; }
  void ServeDescribe() { std::printf("  plugin %-8s handles '%s'\n", name_, verb_); }

 private:
  const char* name_;
  const char* verb_;
};

// Offers the command to each plugin in the order they connected; returns how many declined.
int Dispatch(const char* command) {
  int declined = 0;
  // The null pointer selects the channel by its type. The roster hands back void*, which must be
  // cast to the same base that was connected: Handle and Describe are separate bases of Plugin, so
  // their addresses can differ.
  for (void* op = oRoster.First(static_cast<Handle*>(nullptr)); op != nullptr;
       op = oRoster.Next(static_cast<Handle*>(nullptr))) {
    if (static_cast<Handle*>(op)->ServeHandle(command)) {
      std::printf("'%s' handled after %d declined\n", command, declined);
      return declined;
    }
    ++declined;
  }
  std::printf("'%s' handled by nobody\n", command);
  return declined;
}

int main() {
  Plugin zip("zip", "pack"), mail("mail", "send"), print("print", "print");
  for (Plugin* plugin : {&zip, &mail, &print}) {
    oRoster.Connect(static_cast<Handle*>(plugin));
    oRoster.Connect(static_cast<Describe*>(plugin));
  }
  std::printf("%d plugins:\n", oRoster.ChannelStatus(static_cast<Describe*>(nullptr)));
  for (void* op = oRoster.First(static_cast<Describe*>(nullptr)); op != nullptr;
       op = oRoster.Next(static_cast<Describe*>(nullptr))) {
    static_cast<Describe*>(op)->ServeDescribe();
  }
  // zip declines and mail accepts, so one declined; "print" below passes zip and mail first, so
  // two.
  Dispatch("send");
  Dispatch("print");
  oRoster.Disconnect(static_cast<Handle*>(&mail));
  // With mail's Handle gone, zip and print both decline "send", which gives 2 and exit status 0.
  return Dispatch("send") == 2 ? 0 : 1;
}
