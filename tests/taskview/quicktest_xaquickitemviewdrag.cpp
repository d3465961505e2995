// The row items under Qt Quick Test, with the scene types registered as at start-up.
#include "quicktesthost.h"

int main(int argc, char *argv[])
{
    return QuickTestHost::run(argc, argv, "tst_xaquickitemviewdrag", QUICK_TEST_SOURCE_DIR);
}
