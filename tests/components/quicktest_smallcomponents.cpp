// The small shared components of the program's resources (the image
// switch, the hover tool tip, the scrollable view, the two-button row and
// the start-here card) under Qt Quick Test.
#include "quicktesthost.h"

int main(int argc, char *argv[])
{
    return QuickTestHost::run(argc, argv, "tst_smallcomponents", QUICK_TEST_SOURCE_DIR);
}
