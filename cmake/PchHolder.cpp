// A program only so that its target builds the precompiled headers the test executables
// share, with the same options as theirs; it is never run.
int main() {
    return 0;
}
