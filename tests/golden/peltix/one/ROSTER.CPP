//  Module: ROSTER.CPP

#include <stdio.h>
#include "ROSTER.H"
#include "CHNNLDEF.H"

    Roster oRoster;

int Roster::Connect (Load *op) {
    return oLoadChannel.Add(op); }
int Roster::Disconnect (Load *op) {
    return oLoadChannel.Delete(op); }
void *Roster::First (Load *) {
    return oLoadChannel.First(); }
void *Roster::Next (Load *) {
    return oLoadChannel.Next(); }
