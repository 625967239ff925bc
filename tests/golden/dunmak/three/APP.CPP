//  Module: APP.CPP

//  Cut and paste the contents of this module to create
//  application code.  There are two sections: Client
//  calls and Server methods.

#include "CHNNLDEF.H"

//  Client calls --

    oRegister.ExecuteLookup(key, flags);
    oRegister.ExecuteScale(factor);
    oRegister.ExecuteMix(a, b);

//  Server methods --

class Server1 : public Lookup {
public:
    void* ServeLookup (const char *key,
             int flags);
};
void* Server1::ServeLookup (const char *key,
             int flags) {}

class Server2 : public Scale {
public:
    double* ServeScale (double factor);
};
double* Server2::ServeScale (double factor) {}

class Server3 : public Mix {
public:
    long ServeMix (int a, Table<100%s%n> b);
};
long Server3::ServeMix (int a, Table<100%s%n> b) {}

