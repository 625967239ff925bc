// The I/O floor of a whole run: what any program that does a generator's job must do at the
// least. It reads the specification with read(), then creates each named file and writes as
// many bytes to it with write(), as one generator run would.
// usage: io_floor SPEC FILE BYTES [FILE BYTES]...

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace {

char block[1 << 16];

bool WriteAll(int fd, long bytes) {
  while (bytes > 0) {
    long chunk = bytes < static_cast<long>(sizeof block) ? bytes : sizeof block;
    ssize_t written = write(fd, block, chunk);
    if (written <= 0) return false;
    bytes -= written;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc % 2 != 0) return 2;
  int spec = open(argv[1], O_RDONLY);
  if (spec < 0) return 1;
  while (read(spec, block, sizeof block) > 0) {
  }
  close(spec);
  for (int i = 2; i + 1 < argc; i += 2) {
    int fd = open(argv[i], O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0 || !WriteAll(fd, std::atol(argv[i + 1])) || close(fd) != 0) return 1;
  }
  return 0;
}
