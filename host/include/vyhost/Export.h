#pragma once

#if !defined(_WIN32)
#define VYHOST_API __attribute__((visibility("default")))
#elif defined(vyhost_EXPORTS)
#define VYHOST_API __declspec(dllexport)
#else
#define VYHOST_API __declspec(dllimport)
#endif
