// The floor of a start-up: a program that does nothing, linked against the same shared
// libraries as the game, so that starting it costs what the dynamic loader costs.
int main() { return 0; }
