# The manual page of peltix: troff for the fields of generator.1.in.
set(SUMMARY "generate a roster hub: a list of servers per channel")
set(ARGUMENT "server specs file name")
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
@REFUSED_NUL@
.TP
.B "@kVoidReference@"
there is no such type.
@REFUSED_RESERVED@
and
.BR _roster_h_ ,
or one of the hub's own names,
.BR Roster ", " oRoster ", " Channel ", " First " or " Next .
@REFUSED_TWICE@
.BI o Name Channel .
@REFUSED_COMMENTS@
@REFUSED_ARGUMENT_NAMES@
since the interface class declares the list as written. The names peltix reads are those the
parameters declare, as C++ reads them: a comma inside
.B "< >"
divides no parameter, vertical tab and form feed are blanks, and a name is the word before a
parameter's default value, or at its end, where a type stands before it; so
.B width
in
.BR "int width = 0" ,
and none in
.B "(unsigned int)"
or
.BR "(std::string)" ;
right after
.BR * ", " &
or
.BR > ,
any word but
.B const
and
.B volatile
is a name, as
.B char8_t
in
.BR "(char *char8_t)" ,
and so is
.B char8_t
after a type, as in
.BR "(int char8_t)" :
a name before C++20 and a type since.
.TP
.B "@kInvalidArgument@"
a name a parameter declares is a C++ keyword, or one a compiler takes (as
.BR typeof ),
as in
.BR "(int old, int new)" .
.TP
.IB name " @kDeclaredTwice@"
two parameters declare the same name.
.TP
.B "@kDefaultsMustComeLast@"
a parameter with a default value comes before one without.
.TP
.B "@kWideLongDefault@"
.TQ
.B "@kWideCharDefault@"
.TQ
.B "@kPlatformDefault@"
a parameter of type
.BR long ", " "unsigned long"
or
.B wchar_t
has a default that gives it another value on Windows (a 32-bit
.BR long ,
a 16-bit unsigned
.BR wchar_t )
than on Linux, or on one Linux processor than on another (the sign of
.B char
and
.BR wchar_t ),
or that overflows, shifts out of range, divides by zero or lies outside its type's range on
one of them. The default is worked out as C++ does on each: literals of every form, casts to
the arithmetic types, the unary, binary and conditional operators, with the standard's
promotions and conversions. A negative default for
.B "unsigned long"
whose magnitude is at most 2^31, as
.BR -1 ,
is taken as meant (MinGW-w64's g++ warns of an overflow past it). A default that names a
macro, a constant or a function is left alone.
.TP
.B "@kDefaultJoinsOperator@"
a default's
.B =
stands right after
.BR * ", " &
or
.BR > ,
as in
.BR "(const char *= nullptr)" ,
which C++ reads as the operator
.BR *= :
write a blank between them.
.PP
The roster hub passes no arguments on, so a parameter may be a type alone or carry a default
value. The parser's own checks still hold: every parameter but a sole one ends in a name
(an unnamed parameter before a comma, or a trailing comma, as in
.B "(int a, ...)"
or
.BR "(int a,)" ,
gives "Invalid argument name.").]=])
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
