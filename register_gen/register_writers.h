#ifndef HUBGEN_REGISTER_GEN_REGISTER_WRITERS_H_
#define HUBGEN_REGISTER_GEN_REGISTER_WRITERS_H_

#include "rules/hub_description.h"

// The hub's names as literals, so that a row that names one takes it into its own text, at
// no cost as the program runs; kHub holds them for the driver and the rules.
#define HUBGEN_REGISTER_CLASS "Register"
#define HUBGEN_REGISTER_OBJECT "oRegister"
#define HUBGEN_REGISTER_GUARD "_register_h_"
#define HUBGEN_REGISTER_SOURCE "REGISTER.CPP"
#define HUBGEN_REGISTER_HEADER "REGISTER.H"

namespace hubgen {

struct ChannelTable;
class OutputText;

namespace register_gen {

// The register hub, which its writers' rows and the rules read: the class Register and its
// object oRegister in REGISTER.H, whose guard is _register_h_, with op<Name>Channel, the server
// of each channel, and Execute<Name>, which forwards each call with its arguments.
inline constexpr HubDescription kHub = {HUBGEN_REGISTER_CLASS,
                                        HUBGEN_REGISTER_OBJECT,
                                        HUBGEN_REGISTER_GUARD,
                                        HUBGEN_REGISTER_SOURCE,
                                        HUBGEN_REGISTER_HEADER,
                                        {},
                                        {{"op", "Channel"}, {"Execute", ""}},
                                        true,
                                        {},
                                        "Serve",
                                        false,
                                        true};
static_assert(AffixesFit(kHub), "a member's affixes fit the checks' buffers");

// Each writes the text of one file of the register hub, which the driver opens, writes and closes.

// "REGISTER.CPP": Connect, Disconnect and Execute<Name> of `Register`, and `oRegister`.
void WriteHubSource(const ChannelTable& table, OutputText& out);
// "REGISTER.H": the class `Register`, one server pointer per channel.
void WriteHubHeader(const ChannelTable& table, OutputText& out);
// "APP.CPP": client calls and server skeletons to cut and paste.
void WriteAppSample(const ChannelTable& table, OutputText& out);

// True for a channel that returns nothing: "void", without '*' or '&'; the parser writes a
// return type in the case of the type keywords, lower case.
bool IsVoidChannel(const char* returnType);

}  // namespace register_gen
}  // namespace hubgen

#endif  // HUBGEN_REGISTER_GEN_REGISTER_WRITERS_H_
