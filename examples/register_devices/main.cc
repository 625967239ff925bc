// Device drivers serve the channels of devices.spec; the application reaches them only through
// oRegister, and gets each channel's default while no driver is connected.
#include <cstring>

#include "REGISTER.H"
#include "report.h"

class ConsoleDriver : public Open, public Write, public Close {
 public:
  int ServeOpen(const char* device, int) { return std::strcmp(device, "console") == 0 ? 3 : -1; }
  long ServeWrite(int, const char*, long size) { return size; }
  int ServeClose(int handle) { return handle == 3 ? 0 : -1; }
};

class Thermometer : public Temperature {
 public:
  double ServeTemperature(int sensor) { return 290.5 + sensor; }
};

int main() {
  Report("temperature, no driver", oRegister.ExecuteTemperature(1));

  ConsoleDriver console;
  Thermometer thermometer;
  oRegister.Connect(static_cast<Open*>(&console));
  oRegister.Connect(static_cast<Write*>(&console));
  oRegister.Connect(static_cast<Close*>(&console));
  oRegister.Connect(&thermometer);

  int handle = oRegister.ExecuteOpen("console", 1);
  Report("open console", handle);
  Report("write 5 bytes", oRegister.ExecuteWrite(handle, "hello", 5));
  Report("close", oRegister.ExecuteClose(handle));
  Report("temperature of sensor 2", oRegister.ExecuteTemperature(2));
  Report("reset served", oRegister.ChannelStatus(static_cast<Reset*>(nullptr)));
  oRegister.ExecuteReset();  // no driver: returns at once

  oRegister.Disconnect(&thermometer);
  Report("temperature, disconnected", oRegister.ExecuteTemperature(2));
  return handle == 3 ? 0 : 1;
}
