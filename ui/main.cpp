/*
 * Process entry point: RunValedix receives the arguments and its result becomes the exit code.
 */
#include "ui/Program.h"

int main(int argc, char** argv) { return valedix::RunValedix(argc, argv); }
