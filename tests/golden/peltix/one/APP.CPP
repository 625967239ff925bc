//  Module: APP.CPP

//  Cut and paste the contents of this module to create
//  application code.  There are two sections: Client
//  calls and Server methods.

#include "CHNNLDEF.H"

//  Client calls --

    void *op = oRoster.First((Load *)NULL);
    ((Load *)op)->ServeLoad(path, flags);
    op = oRoster.Next((Load *)NULL);
    ((Load *)op)->ServeLoad(path, flags);

//  Server methods --

class Server1 : public Load {
public:
    int ServeLoad (const char *path, int flags);
};
int Server1::ServeLoad (const char *path, int flags) {}

