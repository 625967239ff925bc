// Two servers on one roster channel, walked with oRoster.First and oRoster.Next.
#include <string.h>

#include "ROSTER.H"
#include "check.h"

// Names as long as a declaration's 1000 characters allow: a channel's of 970 characters, and an
// argument's of 980 in the channel Echo.
#define LONG_CHANNEL Channel_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_
#define LONG_ARGUMENT argument_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghijklmnopqrstuvwxyz0123456789_abcdefghi
#define PASTE(a, b) a##b
// The extra step expands LONG_CHANNEL before ## sees it, so NAMED(Serve, LONG_CHANNEL) yields
// Serve plus the long name rather than ServeLONG_CHANNEL.
#define NAMED(a, b) PASTE(a, b)

// Keeps what it was last asked and answers with its id, so a test can see both which servers ran
// and what reached them.
class Handler : public Handle, public Stop {
public:
    // Starts body as an empty string, so it can be compared before any request has come in.
    Handler(int id) : id_(id), request(0), stops(0) { body[0] = '\0'; }
    int ServeHandle(int r, const char *b) { request = r; strcpy(body, b); return id_; }
    void ServeStop() { ++stops; }
    int id_;
    int request;
    // Room for 15 characters and the terminating NUL; the texts copied here are "ping" and "pong".
    char body[16];
    int stops;
};

// Calls every server of the Handle channel; returns the sum of their ids, in order as digits.
static int HandleAll(int request, const char *body) {
    // Each id becomes the next decimal digit: servers 1 and 2 give 0 * 10 + 1 = 1, then 1 * 10 + 2
    // = 12, while the reverse order would give 21. This needs ids from 1 to 9; with no server the
    // result is 0.
    int order = 0;
    // Next is given only the channel's type, not the current server, so the walk's position is not
    // held in this loop. The void pointer must be cast back to Handle, the base it was connected
    // as: a cast from void * straight to Handler would not adjust the address between base and
    // object.
    for (void *op = oRoster.First((Handle *)NULL); op != NULL; op = oRoster.Next((Handle *)NULL))
        order = order * 10 + ((Handle *)op)->ServeHandle(request, body);
    return order;
}

// Servers of channels whose sole parameter has no name; the roster passes no argument on.
class Table : public Lookup, public Fill, public Peek, public Sum {
public:
    Table() : filled(0) { value = 2.5; }
    int ServeLookup(const char *key) { return (int)strlen(key); }
    // An array parameter is a pointer, so the 42 lands in the caller's own array.
    void ServeFill(int values[]) { values[0] = 42; ++filled; }
    // Hands out the address of a member, which is valid only while the table lives.
    double* ServePeek(void) { return &value; }
    long ServeSum(int a, int b, int c) { return a + b + c; }
    int filled;
    double value;
};

class LongNamed : public LONG_CHANNEL, public Echo {
public:
    int NAMED(Serve, LONG_CHANNEL)(int a) { return a + 1; }
    int ServeEcho(int LONG_ARGUMENT) { return 2 * LONG_ARGUMENT; }
};

int main() {
    Handler one(1), two(2);
    CHECK(oRoster.ChannelStatus((Handle *)NULL) == 0);
    // Walking a channel without servers ends at once, so HandleAll's loop would not run.
    CHECK(oRoster.First((Handle *)NULL) == NULL);
    CHECK(oRoster.Connect((Handle *)&one) == 1);
    CHECK(oRoster.Connect((Handle *)&two) == 1);
    // Connecting the same server again returns 0 and leaves the count at 2; a second entry would
    // also turn the 12 below into three digits.
    CHECK(oRoster.Connect((Handle *)&one) == 0);
    CHECK(oRoster.ChannelStatus((Handle *)NULL) == 2);
    CHECK(HandleAll(7, "ping") == 12);
    CHECK(one.request == 7 && strcmp(one.body, "ping") == 0);
    CHECK(two.request == 7 && strcmp(two.body, "ping") == 0);

    CHECK(oRoster.Disconnect((Handle *)&one) == 1);
    CHECK(oRoster.Disconnect((Handle *)&one) == 0);
    CHECK(oRoster.ChannelStatus((Handle *)NULL) == 1);
    // Only server 2 is left, so the digits are 0 * 10 + 2 = 2.
    CHECK(HandleAll(8, "pong") == 2);
    // The 7 from the earlier walk shows that the disconnected server was not called with request
    // 8.
    CHECK(one.request == 7 && two.request == 8);

    // The channels are separate lists.
    CHECK(oRoster.ChannelStatus((Stop *)NULL) == 0);
    // Server one has left the Handle channel but can still join Stop, since each base is connected
    // by itself.
    CHECK(oRoster.Connect((Stop *)&one) == 1);
    void *op = oRoster.First((Stop *)NULL);
    CHECK(op != NULL);
    ((Stop *)op)->ServeStop();
    CHECK(one.stops == 1 && two.stops == 0);
    // Next after the sole server gives NULL, which is what ends a walk.
    CHECK(oRoster.Next((Stop *)NULL) == NULL);

    Table table;
    // One object serves four channels, and each is called below through the pointer First returns
    // for that channel.
    CHECK(oRoster.Connect((Lookup *)&table) == 1);
    CHECK(oRoster.Connect((Fill *)&table) == 1);
    CHECK(oRoster.Connect((Peek *)&table) == 1);
    CHECK(oRoster.Connect((Sum *)&table) == 1);
    CHECK(((Lookup *)oRoster.First((Lookup *)NULL))->ServeLookup("four") == 4);
    // Starts at 0 so that the 42 can only come from ServeFill.
    int values[1] = {0};
    ((Fill *)oRoster.First((Fill *)NULL))->ServeFill(values);
    CHECK(values[0] == 42 && table.filled == 1);
    // Reads the table's own value through the returned pointer.
    CHECK(*((Peek *)oRoster.First((Peek *)NULL))->ServePeek() == 2.5);
    CHECK(((Sum *)oRoster.First((Sum *)NULL))->ServeSum(1, 2, 3) == 6);

    LongNamed long_named;
    CHECK(oRoster.Connect((LONG_CHANNEL *)&long_named) == 1);
    CHECK(oRoster.Connect((Echo *)&long_named) == 1);
    CHECK(oRoster.ChannelStatus((LONG_CHANNEL *)NULL) == 1);
    op = oRoster.First((LONG_CHANNEL *)NULL);
    // First gives back the very pointer that was connected, the LONG_CHANNEL base of the object,
    // which makes the cast in the next call valid.
    CHECK(op == (LONG_CHANNEL *)&long_named);
    CHECK(((LONG_CHANNEL *)op)->NAMED(Serve, LONG_CHANNEL)(1) == 2);
    CHECK(((Echo *)oRoster.First((Echo *)NULL))->ServeEcho(4) == 8);
    return Finish();
}
