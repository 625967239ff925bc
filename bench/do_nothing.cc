// The floor of a whole run: a C++ program built like the generators that does nothing.
int main() { return 0; }
