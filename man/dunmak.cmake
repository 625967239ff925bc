# The manual page of dunmak: troff for the fields of generator.1.in.
set(SUMMARY "generate a register hub: one server per channel")
set(ARGUMENT "channel spec file name")
set(DESCRIPTION [=[
.PP
The hub is the global object
.B oRegister
of class
.BR Register ,
which holds at most one server per channel.
.B Connect
stores a server when none is connected,
.B Disconnect
removes it,
.B ChannelStatus
tells whether one is connected, and
.BI Execute Name
forwards a call to the server's
.BI Serve Name
or returns the channel's default while none is connected.]=])
set(CLAUSES [=[
.TP
.BI [ digits ]
the value the hub returns while no server is connected; 0 when omitted.
Only unsigned decimal digits are accepted.
.TP
.BI { digits }
accepted and checked (unsigned decimal digits), but not used.]=])
set(REFUSED [=[
@REFUSED_NUL@
.TP
.B "@kReferenceReturn@"
the return type ends in
.BR & :
the hub would return its default as
.RB ( T& )0.
.TP
.B "@kVoidReference@"
there is no such type; the rule above refuses it first.
@REFUSED_RESERVED@
and
.BR _register_h_ ,
or one of the hub's own names,
.BR Register " or " oRegister .
@REFUSED_TWICE@
.BI op Name Channel
and
.BI Execute Name .
@REFUSED_COMMENTS@
@REFUSED_ARGUMENTS@
@REFUSED_ARGUMENT_NAMES@
the channel's own name, or
.BI op Name Channel ,
the member that forwards the call.
.TP
.IB name " @kDeclaredTwice@"
two arguments have the same name.
.TP
.BI [ digits "] @kUnreturnableDefault@"
a channel that returns a value has a default that
.BI "return (" type ) digits ;
would read otherwise: one that begins with 0 and is 8 or more (an octal number, or none), one
above 2147483647 for
.B int
and
.B long
(whose width on Windows is 32 bits), and above 9223372036854775807 for the other types, or, for
.B float
and
.BR double ,
one that the type does not hold exactly (16777217, 9007199254740993).]=])
set(FILES "${COMMON_FILES}, with a pure virtual
.BI Serve Name .
.TP
.B REGISTER.H
the class Register.
.TP
.B REGISTER.CPP
its members and the object oRegister.
${APP_FILE}.")
set(EXAMPLE_SPEC [=[
int Open(const char *device, int mode);
double Temperature(int sensor) [273];]=])
