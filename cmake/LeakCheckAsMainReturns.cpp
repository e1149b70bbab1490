// Linked into each program of a build with the address sanitizer, whose main it wraps: the leak check runs as main
// returns, when every object of the program's own has gone, and before the libraries' static objects are destroyed.
//
// Qt stops its D-Bus thread only then, from a static destructor, and that thread's data is freed as the thread ends,
// by a destructor of thread-specific data; a static destructor of Qt's deletes the key of that data meanwhile. On a
// busy machine the thread ends after the key has gone, and its data, an allocation of Qt's own that nothing of ours
// can reach, is left: the check at exit reported it.

#include <sanitizer/lsan_interface.h>

extern "C" int __real_main(int argc, char** argv, char** environment);

extern "C" int __wrap_main(int argc, char** argv, char** environment)
{
    const int status = __real_main(argc, argv, environment);
    __lsan_do_leak_check();
    return status;
}
