// The older date pickers from the program's resources under Qt Quick Test:
// real clicks on their calendars, grids and switches, and a host that stores
// and reloads the date on every report.
#include "quicktesthost.h"

int main(int argc, char *argv[])
{
    return QuickTestHost::run(argc, argv, "tst_datepickers", QUICK_TEST_SOURCE_DIR);
}
