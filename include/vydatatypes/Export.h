#pragma once

#if !defined(_WIN32)
#define VYDATATYPES_API __attribute__((visibility("default")))
#elif defined(vydatatypes_EXPORTS)
#define VYDATATYPES_API __declspec(dllexport)
#else
#define VYDATATYPES_API __declspec(dllimport)
#endif
