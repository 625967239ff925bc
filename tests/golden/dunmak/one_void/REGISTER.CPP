//  Module: REGISTER.CPP

#include <stdio.h>
#include "REGISTER.H"
#include "CHNNLDEF.H"

    Register oRegister;

int Register::Connect (Notify *op) {
    if (opNotifyChannel == NULL) {
        opNotifyChannel = op;
        return 1;
    } else {
        return 0;
    }
}
int Register::Disconnect (Notify *op) {
    if (opNotifyChannel == op) {
        opNotifyChannel = NULL;
        return 1;
    } else {
        return 0;
    }
}
void Register::ExecuteNotify (int code) {
    if (opNotifyChannel == NULL)
        return;
    ((Notify *)opNotifyChannel)->ServeNotify(code);
}
