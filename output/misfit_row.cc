// Rows that the compiler must refuse, one a build (CASE 1 to 5), and one it must take (CASE 0).
#include "output/output_file.h"

using hubgen::operator""_row;

void Write(hubgen::OutputText& out, const char* name, int k) {
#if CASE == 0
  out.Row("class Server%d : public %s {} // 100%%\n"_row, k, name);
#elif CASE == 1
  out.Row("class Server%s : public %s {\n"_row, k, name);  // an int for a text
#elif CASE == 2
  out.Row("class Server%d : public %s {\n"_row, k);  // an argument too few
#elif CASE == 3
  out.Row("class Server%d : public %s {\n"_row, k, name, name);  // an argument too many
#elif CASE == 4
  out.Row("class Server%d : public %5s {\n"_row, k, name);  // a conversion a row cannot print
#elif CASE == 5
  out.Row("100%% %d %s\n"_row, name, k);  // the arguments in the wrong order, after a "%%"
#endif
  (void)name;
  (void)k;
}
