// Program entry.
#include "Program.h"

int main(int argc, char *argv[])
{
    return pictavo::runPictavo(argc, argv);
}
