//  Module: REGISTER.CPP

#include <stdio.h>
#include "REGISTER.H"
#include "CHNNLDEF.H"

    Register oRegister;

int Register::Connect (Lookup *op) {
    if (opLookupChannel == NULL) {
        opLookupChannel = op;
        return 1;
    } else {
        return 0;
    }
}
int Register::Disconnect (Lookup *op) {
    if (opLookupChannel == op) {
        opLookupChannel = NULL;
        return 1;
    } else {
        return 0;
    }
}
void* Register::ExecuteLookup (const char *key,
             int flags) {
    if (opLookupChannel == NULL)
        return (void*)0;

    return ((Lookup *)opLookupChannel)->ServeLookup(key, flags);
}
int Register::Connect (Scale *op) {
    if (opScaleChannel == NULL) {
        opScaleChannel = op;
        return 1;
    } else {
        return 0;
    }
}
int Register::Disconnect (Scale *op) {
    if (opScaleChannel == op) {
        opScaleChannel = NULL;
        return 1;
    } else {
        return 0;
    }
}
double* Register::ExecuteScale (double factor) {
    if (opScaleChannel == NULL)
        return (double*)1;

    return ((Scale *)opScaleChannel)->ServeScale(factor);
}
int Register::Connect (Mix *op) {
    if (opMixChannel == NULL) {
        opMixChannel = op;
        return 1;
    } else {
        return 0;
    }
}
int Register::Disconnect (Mix *op) {
    if (opMixChannel == op) {
        opMixChannel = NULL;
        return 1;
    } else {
        return 0;
    }
}
long Register::ExecuteMix (int a, Table<100%s%n> b) {
    if (opMixChannel == NULL)
        return (long)42;

    return ((Mix *)opMixChannel)->ServeMix(a, b);
}
