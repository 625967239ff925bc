//  Module: BRDCASTR.CPP

#include <stdio.h>
#include "BRDCASTR.H"
#include "CHNNLDEF.H"

    Broadcaster oBroadcaster;

int Broadcaster::Connect (Temperature *op) {
    return oTemperatureChannel.Add(op); }
int Broadcaster::Disconnect (Temperature *op) {
    return oTemperatureChannel.Delete(op); }
void Broadcaster::BroadcastTemperature (int sensor, double celsius) {
    for (void *op = oTemperatureChannel.First();
         op != NULL;
         op = oTemperatureChannel.Next())
    {
        ((Temperature *)op)->ReceiveTemperature(sensor, celsius);
    }
}
int Broadcaster::Connect (Alarm *op) {
    return oAlarmChannel.Add(op); }
int Broadcaster::Disconnect (Alarm *op) {
    return oAlarmChannel.Delete(op); }
void Broadcaster::BroadcastAlarm (const char *text,
      int level) {
    for (void *op = oAlarmChannel.First();
         op != NULL;
         op = oAlarmChannel.Next())
    {
        ((Alarm *)op)->ReceiveAlarm(text, level);
    }
}
int Broadcaster::Connect (Shutdown *op) {
    return oShutdownChannel.Add(op); }
int Broadcaster::Disconnect (Shutdown *op) {
    return oShutdownChannel.Delete(op); }
void Broadcaster::BroadcastShutdown (void) {
    for (void *op = oShutdownChannel.First();
         op != NULL;
         op = oShutdownChannel.Next())
    {
        ((Shutdown *)op)->ReceiveShutdown();
    }
}
