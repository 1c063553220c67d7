// The start-up benchmark's baseline: a C++ program that starts and ends, linked as every
// program of the project is.
int main() { return 0; }
