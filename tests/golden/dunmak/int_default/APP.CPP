//  Module: APP.CPP

//  Cut and paste the contents of this module to create
//  application code.  There are two sections: Client
//  calls and Server methods.

#include "CHNNLDEF.H"

//  Client calls --

    oRegister.ExecuteCount(name);

//  Server methods --

class Server1 : public Count {
public:
    int ServeCount (char *name);
};
int Server1::ServeCount (char *name) {}

