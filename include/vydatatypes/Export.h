#pragma once

#if !defined(_WIN32)
#define VYDATATYPES_API __attribute__((visibility("default")))
#elif defined(vydatatypes_EXPORTS)
#define VYDATATYPES_API __declspec(dllexport)
#else
#define VYDATATYPES_API __declspec(dllimport)
#endif

// Shared objects give a template's instance the least visibility of the template and its
// arguments: a class template that is an argument of exported instances, though all its members
// are inline, is made visible there, or the instances would be hidden; a DLL exports the instances
// by themselves. And what the library alone uses, though it belongs to an exported class, is
// hidden.
#if !defined(_WIN32)
#define VYDATATYPES_VISIBLE __attribute__((visibility("default")))
#define VYDATATYPES_HIDDEN __attribute__((visibility("hidden")))
#else
#define VYDATATYPES_VISIBLE
#define VYDATATYPES_HIDDEN
#endif
