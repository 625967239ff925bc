#ifndef _brdcastr_h_
#define _brdcastr_h_

//  Module: BRDCASTR.H

#include "CHANNEL.H"
#include "CHNNLDEF.H"

class Broadcaster {
    Channel oTemperatureChannel;
    Channel oAlarmChannel;
    Channel oShutdownChannel;
public:
    int Connect (Temperature *op);
    int Disconnect (Temperature *op);
    int ChannelStatus (Temperature *)
    {return oTemperatureChannel.Status();}
    void BroadcastTemperature (int sensor, double celsius);
    int Connect (Alarm *op);
    int Disconnect (Alarm *op);
    int ChannelStatus (Alarm *)
    {return oAlarmChannel.Status();}
    void BroadcastAlarm (const char *text,
      int level);
    int Connect (Shutdown *op);
    int Disconnect (Shutdown *op);
    int ChannelStatus (Shutdown *)
    {return oShutdownChannel.Status();}
    void BroadcastShutdown (void);
};

    extern Broadcaster    oBroadcaster;

#endif
