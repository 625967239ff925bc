# The manual page of peltix: troff for the fields of generator.1.in.
set(SUMMARY "generate a roster hub: a list of servers per channel")
set(ARGUMENT "server specs file name")
set(USAGE "Usage: PELTIX <server specs file name>")
set(DESCRIPTION [=[
.PP
The hub is the global object
.B oRoster
of class
.BR Roster ,
which keeps a
.B Channel
list of servers per channel.
.B Connect
and
.B Disconnect
add and remove a server,
.B ChannelStatus
reports the list's state, and
.B First
and
.B Next
hand out the connected servers one after the other.
@CHANNEL_FROM@]=])
set(CLAUSES [=[@CLAUSES_UNUSED@]=])
set(REFUSED [=[
.TP
.B "void& is not a return type"
there is no such type.
@REFUSED_RESERVED@
.BR Roster ", " oRoster ", " Channel ", " First " or " Next .
@REFUSED_TWICE@
.PP
The roster hub passes no arguments on, so parameter lists are not checked.]=])
set(FILES "${COMMON_FILES}, with a pure virtual
.BI Serve Name .
.TP
.B ROSTER.H
the class Roster; includes CHANNEL.H.
.TP
.B ROSTER.CPP
its members and the object oRoster.
${APP_FILE}.")
set(EXAMPLE_SPEC [=[
int Handle(const char *command);
void Describe();]=])
