// The defaults peltix takes for long, unsigned long and wchar_t parameters, as each platform's
// compiler works them out: every value below is worked out by hand, and is the same on every
// platform, a 32-bit long and a 16-bit wchar_t included.
#include "ROSTER.H"
#include "check.h"

// What the last call received, of each type.
static long received;
static unsigned long receivedUnsigned;
static wchar_t receivedWide;

class Echoes : public Shifted, public Least, public AllBits, public Octal, public Euro,
               public Sum, public Letter, public Twice, public Wide, public Cut,
               public Compared, public Chosen, public Largest, public Smallest, public Halved,
               public WideUnit, public Referred, public Unit16, public Functional,
               public Floating {
public:
    void ServeShifted(long a) { received = a; }
    void ServeLeast(long a) { received = a; }
    void ServeAllBits(unsigned long a) { receivedUnsigned = a; }
    void ServeOctal(long a) { received = a; }
    void ServeEuro(wchar_t c) { receivedWide = c; }
    void ServeSum(long a) { received = a; }
    void ServeLetter(long a) { received = a; }
    void ServeTwice(long a) { received = a; }
    void ServeWide(wchar_t c) { receivedWide = c; }
    void ServeCut(long a) { received = a; }
    void ServeCompared(long a) { received = a; }
    void ServeChosen(long a) { received = a; }
    void ServeLargest(unsigned long a) { receivedUnsigned = a; }
    void ServeSmallest(unsigned long a) { receivedUnsigned = a; }
    void ServeHalved(long a) { received = a; }
    void ServeWideUnit(long a) { received = a; }
    void ServeReferred(const long &a) { received = a; }
    void ServeUnit16(long a) { received = a; }
    void ServeFunctional(long a) { received = a; }
    void ServeFloating(long a) { received = a; }
};

// Calls the channel's first server through the hub with its default; then the value it
// received, of type long, unsigned long or wchar_t.
#define CALL(channel) ((channel *)oRoster.First((channel *)NULL))->Serve##channel()
#define LONG_OF(channel) (CALL(channel), received)
#define UNSIGNED_OF(channel) (CALL(channel), receivedUnsigned)
#define WIDE_OF(channel) (CALL(channel), receivedWide)

int main() {
    Echoes echoes;
    CHECK(oRoster.Connect((Shifted *)&echoes) == 1);
    CHECK(oRoster.Connect((Least *)&echoes) == 1);
    CHECK(oRoster.Connect((AllBits *)&echoes) == 1);
    CHECK(oRoster.Connect((Octal *)&echoes) == 1);
    CHECK(oRoster.Connect((Euro *)&echoes) == 1);
    CHECK(oRoster.Connect((Sum *)&echoes) == 1);
    CHECK(oRoster.Connect((Letter *)&echoes) == 1);
    CHECK(oRoster.Connect((Twice *)&echoes) == 1);
    CHECK(oRoster.Connect((Wide *)&echoes) == 1);
    CHECK(oRoster.Connect((Cut *)&echoes) == 1);
    CHECK(oRoster.Connect((Compared *)&echoes) == 1);
    CHECK(oRoster.Connect((Chosen *)&echoes) == 1);
    CHECK(oRoster.Connect((Largest *)&echoes) == 1);
    CHECK(oRoster.Connect((Smallest *)&echoes) == 1);
    CHECK(oRoster.Connect((Halved *)&echoes) == 1);
    CHECK(oRoster.Connect((WideUnit *)&echoes) == 1);
    CHECK(oRoster.Connect((Referred *)&echoes) == 1);
    CHECK(oRoster.Connect((Unit16 *)&echoes) == 1);
    CHECK(oRoster.Connect((Functional *)&echoes) == 1);
    CHECK(oRoster.Connect((Floating *)&echoes) == 1);

    CHECK(LONG_OF(Shifted) == 1048576L);
    CHECK(LONG_OF(Least) == -2147483647L - 1);
    CHECK(UNSIGNED_OF(AllBits) == ~0UL);
    CHECK(LONG_OF(Octal) == 2147483647L);
    CHECK(WIDE_OF(Euro) == 0x20AC);
    CHECK(LONG_OF(Sum) == 2147483647L);
    CHECK(LONG_OF(Letter) == 98L);
    CHECK(LONG_OF(Twice) == 5L);
    CHECK(WIDE_OF(Wide) == 66);
    CHECK(LONG_OF(Cut) == 4464L);
    CHECK(LONG_OF(Compared) == 1L);
    CHECK(LONG_OF(Chosen) == 2000000000L);
    CHECK(UNSIGNED_OF(Largest) == 4294967295UL);
    // All bits but the lowest 31: 2^32 - 2^31 with a 32-bit long, 2^64 - 2^31 with a 64-bit one.
    CHECK(UNSIGNED_OF(Smallest) == 0UL - 2147483648UL);
    CHECK(LONG_OF(Halved) == -4L);
    CHECK(LONG_OF(WideUnit) == 65535L);
    CHECK(LONG_OF(Referred) == 1000000L);
    CHECK(LONG_OF(Unit16) == 65535L);
    CHECK(LONG_OF(Functional) == 2000000001L);
    CHECK(LONG_OF(Floating) == 1000000001L);
    return Finish();
}
