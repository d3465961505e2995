/*
 * Passes the command line on and returns the result as exit code.
 */
#include "quorvanemain.h"

int main(int argc, char *argv[])
{
    return quorvaneMain(argc, argv);
}
