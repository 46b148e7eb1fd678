// velltlbdump: prints the VellWebObjects type library as IDL-like text.
#include <cstdio>

#include "VellWebObjects/automation/TypeLibrary.h"

int main() {
    std::fputs(vell::automation::TypeLibraryText(vell::automation::TheTypeLibrary()).c_str(), stdout);
    return 0;
}
