# The manual page of dunmak: troff for the fields of generator.1.in.
set(SUMMARY "generate a register hub: one server per channel")
set(ARGUMENT "channel spec file name")
set(USAGE "Usage: DUNMAK <channel spec file name>")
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
.TP
.B "A register channel can't return a reference"
the return type ends in
.BR & :
the hub would return its default as
.RB ( T& )0.
@REFUSED_RESERVED@
.BR Register " or " oRegister .
@REFUSED_TWICE@
@REFUSED_ARGUMENTS@]=])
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
