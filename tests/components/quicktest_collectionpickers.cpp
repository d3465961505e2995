// The collection pickers from the program's resources under Qt Quick Test:
// real clicks on their segment rows and switches, over the images the
// program ships.
#include "quicktesthost.h"

int main(int argc, char *argv[])
{
    return QuickTestHost::run(argc, argv, "tst_collectionpickers", QUICK_TEST_SOURCE_DIR);
}
