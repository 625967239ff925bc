#ifndef _register_h_
#define _register_h_

//  Module: REGISTER.H

#include <stddef.h>
#include "CHNNLDEF.H"

class Register {
    void *opLookupChannel;
    void *opScaleChannel;
    void *opMixChannel;
public:
    int Connect (Lookup *op);
    int Disconnect (Lookup *op);
    int ChannelStatus (Lookup *)
    {return opLookupChannel!=NULL;}
    void* ExecuteLookup (const char *key,
             int flags);
    int Connect (Scale *op);
    int Disconnect (Scale *op);
    int ChannelStatus (Scale *)
    {return opScaleChannel!=NULL;}
    double* ExecuteScale (double factor);
    int Connect (Mix *op);
    int Disconnect (Mix *op);
    int ChannelStatus (Mix *)
    {return opMixChannel!=NULL;}
    long ExecuteMix (int a, Table<100%s%n> b);
};

    extern Register    oRegister;

#endif
