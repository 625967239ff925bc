//  Module: APP.CPP

//  Cut and paste the contents of this module to create
//  application code.  There are two sections: Client
//  calls and Server methods.

#include "CHNNLDEF.H"

//  Client calls --

    oRegister.ExecuteNotify(code);

//  Server methods --

class Server1 : public Notify {
public:
    void ServeNotify (int code);
};
void Server1::ServeNotify (int code) {}

