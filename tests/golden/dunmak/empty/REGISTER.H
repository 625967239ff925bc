#ifndef _register_h_
#define _register_h_

//  Module: REGISTER.H

#include <stddef.h>
#include "CHNNLDEF.H"

class Register {
public:
};

    extern Register    oRegister;

#endif
