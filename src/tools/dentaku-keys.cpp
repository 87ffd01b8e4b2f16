// dentaku-keys: presses the calculator's keys without a window.
int main() { return 0; }
