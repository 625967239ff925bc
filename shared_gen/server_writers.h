#ifndef HUBGEN_SHARED_GEN_SERVER_WRITERS_H_
#define HUBGEN_SHARED_GEN_SERVER_WRITERS_H_

namespace hubgen {

struct ChannelTable;
class OutputText;

namespace shared_gen {

inline constexpr char kChannelDefsFile[] = "CHNNLDEF.H";

// Writes "CHNNLDEF.H": one interface class per channel with a pure virtual Serve<Name>.
// Shared by dunmak and peltix. Fatal when the file cannot be opened or written.
void WriteChannelDefs(const ChannelTable& table);

// Writes one skeleton class Server<k> per channel, deriving from the classes of "CHNNLDEF.H";
// the tail of the "APP.CPP" of both dunmak and peltix.
void WriteServerSkeletons(OutputText& out, const ChannelTable& table);

}  // namespace shared_gen
}  // namespace hubgen

#endif  // HUBGEN_SHARED_GEN_SERVER_WRITERS_H_
