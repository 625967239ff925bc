// Three consumers on every channel; each broadcast must reach each of them, in order.
#include <string>
#include <vector>

#include "BRDCASTR.H"
#include "check.h"

// Names as long as a declaration's 1000 characters allow: a channel's of 970 characters, and an
// argument's of 980 in the channel Echo.
#define LONG_CHANNEL Channel_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_
#define LONG_ARGUMENT argument_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghi
#define PASTE(a, b) a##b
// NAMED hands its arguments on so that they are expanded before ## joins them; PASTE used directly
// on LONG_CHANNEL would join the macro's own name, giving ReceiveLONG_CHANNEL.
#define NAMED(a, b) PASTE(a, b)

// The one log that all receivers append to. The checks compare it as a whole, so each block clears
// it before the next broadcast, or earlier lines would still stand in front.
static std::vector<std::string> heard;

// %g drops trailing zeros, so 4 gives "4" and 21.5 gives "21.5", and one helper serves the int,
// long and double arguments. It keeps six significant digits: a value such as 1234567 would come
// out as 1.23457e+06.
static std::string Number(double value) {
    char text[32];
    sprintf(text, "%g", value);
    return text;
}

// One object consumes three channels through three base classes. Every line it logs starts with
// its name, which lets a check tell who was reached and in what order.
class Listener : public Temperature, public Alarm, public Shutdown {
public:
    Listener(const char *name) : name_(name) {}
    void ReceiveTemperature(int sensor, double celsius) {
        heard.push_back(name_ + " temperature " + Number(sensor) + " " + Number(celsius));
    }
    void ReceiveAlarm(const char *text, int level) {
        heard.push_back(name_ + " alarm " + text + " " + Number(level));
    }
    void ReceiveShutdown(void) { heard.push_back(name_ + " shutdown"); }
    std::string name_;
};

// Logs no name, so the "ping" lines of two recorders look alike: a check on them proves how many
// were reached, not which came first.
class Recorder : public Ping, public Record {
public:
    void ReceivePing(void) { heard.push_back("ping"); }
    void ReceiveRecord(int a, long b, double c, const char *d) {
        heard.push_back(Number(a) + " " + Number(b) + " " + Number(c) + " " + d);
    }
};

// Builds the expected log. Comparing vectors with == checks the number of lines, their order and
// their text, so a missing or repeated call fails as well. Pass NULL as c when two lines are
// expected.
static std::vector<std::string> Heard(const char *a, const char *b, const char *c) {
    std::vector<std::string> lines;
    lines.push_back(a);
    lines.push_back(b);
    // A std::string must not be built from a null pointer, so the absent third line is skipped.
    if (c != NULL) lines.push_back(c);
    return lines;
}

class LongNamed : public LONG_CHANNEL, public Echo {
public:
    // The name expands to Receive followed by the whole channel name, the pattern ReceivePing
    // follows for Ping.
    void NAMED(Receive, LONG_CHANNEL)(int a) { heard.push_back("long " + Number(a)); }
    void ReceiveEcho(int LONG_ARGUMENT) { heard.push_back("echo " + Number(LONG_ARGUMENT)); }
};

int main() {
    Listener first("first"), second("second"), third("third");
    oBroadcaster.BroadcastShutdown();  // nobody connected yet
    CHECK(heard.empty());
    // The array's order is the order of connection, and the checks below expect the broadcasts to
    // arrive in it.
    Listener *all[] = {&first, &second, &third};
    for (int i = 0; i < 3; ++i) {
        // Each cast picks one of the listener's bases and so the channel to connect to; a plain
        // Listener pointer would fit all three equally well.
        CHECK(oBroadcaster.Connect((Temperature *)all[i]) == 1);
        CHECK(oBroadcaster.Connect((Alarm *)all[i]) == 1);
        CHECK(oBroadcaster.Connect((Shutdown *)all[i]) == 1);
    }
    // A repeated Connect is refused with 0. Had it added a second entry, "second alarm smoke 2"
    // would appear twice below.
    CHECK(oBroadcaster.Connect((Alarm *)&second) == 0);
    // The null pointer serves only for its type, which selects the channel; the result is the
    // number of connected consumers.
    CHECK(oBroadcaster.ChannelStatus((Temperature *)NULL) == 3);

    oBroadcaster.BroadcastTemperature(4, 21.5);
    CHECK(heard == Heard("first temperature 4 21.5", "second temperature 4 21.5",
                         "third temperature 4 21.5"));
    heard.clear();
    oBroadcaster.BroadcastAlarm("smoke", 2);
    CHECK(heard == Heard("first alarm smoke 2", "second alarm smoke 2", "third alarm smoke 2"));
    heard.clear();
    oBroadcaster.BroadcastShutdown();
    CHECK(heard == Heard("first shutdown", "second shutdown", "third shutdown"));
    heard.clear();

    // Takes out the middle one of three, so that the alarm below must still reach the consumers on
    // both sides of the gap. Disconnecting it again returns 0.
    CHECK(oBroadcaster.Disconnect((Alarm *)&second) == 1);
    CHECK(oBroadcaster.Disconnect((Alarm *)&second) == 0);
    CHECK(oBroadcaster.ChannelStatus((Alarm *)NULL) == 2);
    // Leaving the alarm channel does not touch the same object's connection to the shutdown
    // channel.
    CHECK(oBroadcaster.ChannelStatus((Shutdown *)NULL) == 3);
    oBroadcaster.BroadcastAlarm("fire", 3);
    CHECK(heard == Heard("first alarm fire 3", "third alarm fire 3", NULL));
    heard.clear();

    Recorder one, two;
    // Both recorders listen for pings but only the first for records, so the log must hold two
    // pings and a single record line.
    CHECK(oBroadcaster.Connect((Ping *)&one) == 1 && oBroadcaster.Connect((Ping *)&two) == 1);
    CHECK(oBroadcaster.Connect((Record *)&one) == 1);
    oBroadcaster.BroadcastPing();
    // The four arguments differ in type and value, so one that is swapped or lost on the way
    // changes the logged line.
    oBroadcaster.BroadcastRecord(1, 2, 3.5, "four");
    CHECK(heard == Heard("ping", "ping", "1 2 3.5 four"));
    heard.clear();

    LongNamed long_named;
    CHECK(oBroadcaster.Connect((LONG_CHANNEL *)&long_named) == 1);
    CHECK(oBroadcaster.Connect((Echo *)&long_named) == 1);
    CHECK(oBroadcaster.ChannelStatus((LONG_CHANNEL *)NULL) == 1);
    // Expands to Broadcast followed by the channel's full name.
    oBroadcaster.NAMED(Broadcast, LONG_CHANNEL)(5);
    oBroadcaster.BroadcastEcho(6);
    CHECK(heard == Heard("long 5", "echo 6", NULL));
    return Finish();
}
