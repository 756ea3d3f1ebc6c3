#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--has-window") == 0)
            return 1;
    std::puts("vexo: the game's front ends are not built yet.");
    return 0;
}
