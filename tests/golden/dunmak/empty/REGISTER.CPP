//  Module: REGISTER.CPP

#include <stdio.h>
#include "REGISTER.H"
#include "CHNNLDEF.H"

    Register oRegister;

