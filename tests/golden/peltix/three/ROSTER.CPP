//  Module: ROSTER.CPP

#include <stdio.h>
#include "ROSTER.H"
#include "CHNNLDEF.H"

    Roster oRoster;

int Roster::Connect (Samples *op) {
    return oSamplesChannel.Add(op); }
int Roster::Disconnect (Samples *op) {
    return oSamplesChannel.Delete(op); }
void *Roster::First (Samples *) {
    return oSamplesChannel.First(); }
void *Roster::Next (Samples *) {
    return oSamplesChannel.Next(); }
int Roster::Connect (Reset *op) {
    return oResetChannel.Add(op); }
int Roster::Disconnect (Reset *op) {
    return oResetChannel.Delete(op); }
void *Roster::First (Reset *) {
    return oResetChannel.First(); }
void *Roster::Next (Reset *) {
    return oResetChannel.Next(); }
int Roster::Connect (Weigh *op) {
    return oWeighChannel.Add(op); }
int Roster::Disconnect (Weigh *op) {
    return oWeighChannel.Delete(op); }
void *Roster::First (Weigh *) {
    return oWeighChannel.First(); }
void *Roster::Next (Weigh *) {
    return oWeighChannel.Next(); }
