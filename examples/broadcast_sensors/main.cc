// Sensor events go out through oBroadcaster to a logger and an averager alike.
#include <cstdio>

#include "BRDCASTR.H"

// Logger derives from two channel classes, so main casts its address to one base per Connect and
// joins each channel on its own.
class Logger : public Reading, public Alarm {
 public:
  void ReceiveReading(int sensor, double value) {
    std::printf("log: sensor %d reads %.1f\n", sensor, value);
  }
  void ReceiveAlarm(const char* text, int level) {
    std::printf("log: alarm '%s' at level %d\n", text, level);
  }
};

class Averager : public Reading {
 public:
  void ReceiveReading(int, double value) {
    total_ += value;
    ++count_;
  }
  // Returns 0 before the first reading, so there is no division by a zero count.
  double Average() const { return count_ == 0 ? 0 : total_ / count_; }
  int count() const { return count_; }

 private:
  double total_ = 0;
  int count_ = 0;
};

int main() {
  Logger logger;
  Averager averager;
  oBroadcaster.Connect(static_cast<Reading*>(&logger));
  oBroadcaster.Connect(static_cast<Alarm*>(&logger));
  oBroadcaster.Connect(&averager);
  // The null pointer names no object; its type alone picks the channel being asked about.
  std::printf("%d consumers of readings\n",
              oBroadcaster.ChannelStatus(static_cast<Reading*>(nullptr)));

  oBroadcaster.BroadcastReading(1, 20.5);
  oBroadcaster.BroadcastReading(2, 22.5);
  oBroadcaster.BroadcastAlarm("door open", 2);
  oBroadcaster.Disconnect(static_cast<Reading*>(&logger));
  oBroadcaster.BroadcastReading(1, 24.5);  // the averager alone hears this one
  std::printf("average of %d readings: %.2f\n", averager.count(), averager.Average());
  // The averager stays connected for all three readings: 20.5 + 22.5 + 24.5 = 67.5, an average of
  // 22.50.
  return averager.count() == 3 ? 0 : 1;
}
