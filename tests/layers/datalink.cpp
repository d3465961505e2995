// Linked with every object of the data library; see CMakeLists.txt.
int main()
{
    return 0;
}
