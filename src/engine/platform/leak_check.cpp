// Keeps the sanitizer's leak check to our own leaks. Other builds get nothing from this file.

#if __has_feature(address_sanitizer)

/// Unloading a graphics driver makes all that its statics hold look leaked, by a module that no longer has a name.
extern "C" int dlclose(void*)
{
    return 0;
}

/// The desktop's message bus keeps a buffer after it is shut down.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

#endif
