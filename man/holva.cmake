# The manual page of holva: troff for the fields of generator.1.in.
set(SUMMARY "generate a broadcast hub: every consumer of a channel hears each call")
set(ARGUMENT "channel spec file name")
set(DESCRIPTION [=[
.PP
The hub is the global object
.B oBroadcaster
of class
.BR Broadcaster ,
which keeps a
.B Channel
list of consumers per channel.
.B Connect
and
.B Disconnect
add and remove a consumer,
.B ChannelStatus
reports the list's state, and
.BI Broadcast Name
calls
.BI Receive Name
on every connected consumer in the order the list hands them out.
Every Receive and Broadcast member returns void, whatever the declaration says.
@CHANNEL_FROM@]=])
set(CLAUSES [=[@CLAUSES_UNUSED@]=])
set(REFUSED [=[
@REFUSED_NUL@
@REFUSED_RESERVED@
and
.BR _brdcastr_h_ ,
or one of the hub's own names,
.BR Broadcaster ", " oBroadcaster ", " Channel " or " op .
@REFUSED_TWICE@
.BI o Name Channel
and
.BI Broadcast Name .
@REFUSED_COMMENTS@
@REFUSED_ARGUMENTS@
@REFUSED_ARGUMENT_NAMES@
the channel's own name,
.BI o Name Channel ,
the list of consumers the hub calls, or
.BR op ,
the broadcast loop's own variable.
.TP
.IB name " @kDeclaredTwice@"
two arguments have the same name.]=])
set(FILES "${COMMON_FILES}, with a pure virtual void
.BI Receive Name .
.TP
.B BRDCASTR.H
the class Broadcaster; includes CHANNEL.H.
.TP
.B BRDCASTR.CPP
its members and the object oBroadcaster.
${APP_FILE}.")
set(EXAMPLE_SPEC [=[
Reading(int sensor, double value);
void Alarm(const char *text, int level);]=])
