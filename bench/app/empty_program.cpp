// The start-up benchmark's baselines: a program that starts and ends. It uses nothing of
// the C++ library, so as it is linked it loads only the C library; the second baseline
// is the same program with the C++ library loaded too, as every C++ program has it.
int main() { return 0; }
