// The toy itself with the first-paint probe linked in.
#include "Program.h"

int main(int argc, char *argv[])
{
    return pictavo::runPictavo(argc, argv);
}
