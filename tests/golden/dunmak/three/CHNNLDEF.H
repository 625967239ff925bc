#ifndef _chnnldef_h_
#define _chnnldef_h_

//  Module: CHNNLDEF.H

class Lookup {
public:
virtual void* ServeLookup (const char *key,
             int flags)=0;
};

class Scale {
public:
virtual double* ServeScale (double factor)=0;
};

class Mix {
public:
virtual long ServeMix (int a, Table<100%s%n> b)=0;
};

#endif
