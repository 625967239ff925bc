// Servers for every channel of dunmak.spec, reached only through oRegister.
#include <string.h>

#include "REGISTER.H"
#include "check.h"

// Names as long as a declaration's 1000 characters allow: a channel's of 970 characters, and an
// argument's of 980 in the channel Echo.
#define LONG_CHANNEL Channel_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_
#define LONG_ARGUMENT argument_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghi
// A macro argument next to ## is pasted as written, so NAMED passes its arguments through one more
// macro to have them expanded first. NAMED(Serve, LONG_CHANNEL) then joins Serve to the long name
// itself; PASTE used directly would give ServeLONG_CHANNEL.
#define PASTE(a, b) a##b
#define NAMED(a, b) PASTE(a, b)

// Only the addresses of these elements are compared, never their values.
static int slots[4];
// Finder and Mixer know this array by its address, so a pointer must come through the hub
// unchanged to match.
static char found[] = "found";

// The bias tells two servers of one channel apart by their results: 2 + 3 gives 5 with a bias of 0
// and 105 with 100. The call count shows whether a server was reached at all.
class Adder : public Add {
public:
    Adder(int bias) : bias_(bias), calls(0) {}
    int ServeAdd(int a, int b) { ++calls; return a + b + bias_; }
    int bias_;
    int calls;
};

class Totaller : public Total {
public:
    long ServeTotal(long base, int count) { return base * count; }
};

class Divider : public Ratio {
public:
    float ServeRatio(float x, float y) { return x / y; }
};

class Scaler : public Scale {
public:
    double ServeScale(double value, double factor) { return value * factor; }
};

class Logger : public Log {
public:
    Logger() : level(0) { text[0] = '\0'; }
    void ServeLog(const char *t, int l) { strcpy(text, t); level = l; }
    // Holds 31 characters and the terminator; ServeLog copies without measuring, so the texts
    // logged here must stay within that.
    char text[32];
    int level;
};

class Finder : public Find {
public:
    void *ServeFind(const char *key) { return strcmp(key, "x") == 0 ? found : NULL; }
};

class Slotter : public Slot {
public:
    int* ServeSlot(int index) { return &slots[index]; }
};

class Resetter : public Reset {
public:
    Resetter() : resets(0) {}
    void ServeReset() { ++resets; }
    int resets;
};

class Counter : public Count {
public:
    // Differs from the 3 that the channel gives with no server, so the result shows which of the
    // two answered.
    long ServeCount() { return 11; }
};

// Every argument of a long list arrives where it belongs.
class Mixer : public Mix {
public:
    double ServeMix(int a, long b, float c, double d, const char *e, void *f) {
        // Each number gets a decimal place of its own, so exchanged or damaged arguments change
        // the sum: 1, 2, 3, 4 and "xy" give 1 + 20 + 300 + 4000 + 20000 = 24321. The pointer is
        // checked by address, and a wrong one gives -1.
        return f == found ? a + b * 10 + c * 100 + d * 1000 + strlen(e) * 10000 : -1;
    }
};

class LongNamed : public LONG_CHANNEL {
public:
    // The method's name must be built from the same macro as the base class, or it would not be
    // the one the channel calls.
    int NAMED(Serve, LONG_CHANNEL)(int a) { return a + 1; }
};

class Echoer : public Echo {
public:
    int ServeEcho(int LONG_ARGUMENT) { return 2 * LONG_ARGUMENT; }
};

int main() {
    // With no server connected every channel gives its default.
    CHECK(oRegister.ChannelStatus((Add *)NULL) == 0);
    // The default is no sum of the arguments: 1 and 2 give 7 here, and 2 and 3 give 7 again once
    // the server is disconnected.
    CHECK(oRegister.ExecuteAdd(1, 2) == 7);
    CHECK(oRegister.ExecuteTotal(3, 4) == 0);
    CHECK(oRegister.ExecuteRatio(1, 4) == 2.0f);
    CHECK(oRegister.ExecuteScale(2, 3) == 1.0);
    // With no server there is nothing to compare: the call only has to return.
    oRegister.ExecuteLog("lost", 1);
    CHECK(oRegister.ExecuteFind("x") == NULL);
    CHECK(oRegister.ExecuteSlot(1) == NULL);
    oRegister.ExecuteReset();

    Adder adder(0), other(100);
    CHECK(oRegister.Connect(&adder) == 1);
    CHECK(oRegister.Connect(&other) == 0);  // one server per channel
    CHECK(oRegister.ChannelStatus((Add *)NULL) == 1);
    CHECK(oRegister.ExecuteAdd(2, 3) == 5);
    CHECK(adder.calls == 1 && other.calls == 0);
    // Disconnecting a server that was refused gives 0 and leaves the connected one in place, as
    // the next line's 1 shows.
    CHECK(oRegister.Disconnect(&other) == 0);
    CHECK(oRegister.Disconnect(&adder) == 1);
    CHECK(oRegister.ChannelStatus((Add *)NULL) == 0);
    CHECK(oRegister.ExecuteAdd(2, 3) == 7);
    // The server refused earlier is accepted now that the channel is free again.
    CHECK(oRegister.Connect(&other) == 1);
    CHECK(oRegister.ExecuteAdd(2, 3) == 105);

    Totaller totaller;
    Divider divider;
    Scaler scaler;
    Logger logger;
    Finder finder;
    Slotter slotter;
    Resetter resetter;
    CHECK(oRegister.Connect(&totaller) == 1);
    CHECK(oRegister.Connect(&divider) == 1);
    CHECK(oRegister.Connect(&scaler) == 1);
    CHECK(oRegister.Connect(&logger) == 1);
    CHECK(oRegister.Connect(&finder) == 1);
    CHECK(oRegister.Connect(&slotter) == 1);
    CHECK(oRegister.Connect(&resetter) == 1);
    CHECK(oRegister.ExecuteTotal(3, 4) == 12);
    // A quarter has an exact binary form, so comparing with == is sound here.
    CHECK(oRegister.ExecuteRatio(1, 4) == 0.25f);
    CHECK(oRegister.ExecuteScale(2, 3) == 6.0);
    oRegister.ExecuteLog("heard", 3);
    CHECK(strcmp(logger.text, "heard") == 0 && logger.level == 3);
    CHECK(oRegister.ExecuteFind("x") == found);
    CHECK(oRegister.ExecuteFind("y") == NULL);
    CHECK(oRegister.ExecuteSlot(2) == &slots[2]);
    oRegister.ExecuteReset();
    CHECK(resetter.resets == 1);
    CHECK(oRegister.Disconnect(&resetter) == 1);
    // With its server gone the call reaches nobody, and the count stays at 1.
    oRegister.ExecuteReset();
    CHECK(resetter.resets == 1);

    // Count and Mix have had no server so far, so these are their defaults.
    CHECK(oRegister.ExecuteCount() == 3);
    CHECK(oRegister.ExecuteMix(1, 2, 3, 4, "xy", found) == 4.0);
    Counter counter;
    Mixer mixer;
    CHECK(oRegister.Connect(&counter) == 1);
    CHECK(oRegister.Connect(&mixer) == 1);
    CHECK(oRegister.ExecuteCount() == 11);
    CHECK(oRegister.ExecuteMix(1, 2, 3, 4, "xy", found) == 24321.0);

    CHECK(oRegister.NAMED(Execute, LONG_CHANNEL)(1) == 5);
    CHECK(oRegister.ExecuteEcho(4) == 0);
    LongNamed long_named;
    Echoer echoer;
    CHECK(oRegister.Connect(&long_named) == 1);
    CHECK(oRegister.Connect(&echoer) == 1);
    // The null pointer carries only its type, which names the channel asked about.
    CHECK(oRegister.ChannelStatus((LONG_CHANNEL *)NULL) == 1);
    CHECK(oRegister.NAMED(Execute, LONG_CHANNEL)(1) == 2);
    CHECK(oRegister.ExecuteEcho(4) == 8);
    // A failed check is printed and counted without stopping the run, so the exit status is 1 if
    // any check above failed.
    return Finish();
}
