//  Module: REGISTER.CPP

#include <stdio.h>
#include "REGISTER.H"
#include "CHNNLDEF.H"

    Register oRegister;

int Register::Connect (Count *op) {
    if (opCountChannel == NULL) {
        opCountChannel = op;
        return 1;
    } else {
        return 0;
    }
}
int Register::Disconnect (Count *op) {
    if (opCountChannel == op) {
        opCountChannel = NULL;
        return 1;
    } else {
        return 0;
    }
}
int Register::ExecuteCount (char *name) {
    if (opCountChannel == NULL)
        return (int)5;

    return ((Count *)opCountChannel)->ServeCount(name);
}
