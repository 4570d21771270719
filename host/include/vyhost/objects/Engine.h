#pragma once

#include <memory>

#include "vyhost/Export.h"

namespace vyhost {

struct EngineState;

/// One instance of the host, with its own type repository, namespaces and storage. It starts with
/// the types "any", "asciiString" and "unicodeString", the conversions from the first to the other
/// two, the class "categorical" and the namespace "norvix.ui.internal".
///
/// An engine is current on the thread that made it until it is destroyed, on that same thread and
/// after every `Join` of it has ended. Of several on one thread the latest is current.
class VYHOST_API Engine {
public:
    /// Makes an engine current on this thread for as long as it lives.
    class VYHOST_API Join {
    public:
        explicit Join(Engine& engine);
        Join(const Join&) = delete;
        Join& operator=(const Join&) = delete;
        ~Join();

    private:
        friend EngineState;
        Engine& engine_;
        Join* outer_;
    };

    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Destroys the storage's entries, the latest first, then the conversions, then the namespaces.
    /// The engine is current meanwhile, so their destructors may use whatever is still there.
    ~Engine();

    /// This thread's engine; without one, the default engine, which lives until the process ends.
    static Engine& current();

private:
    friend EngineState;
    explicit Engine(std::unique_ptr<EngineState> state);

    std::unique_ptr<EngineState> state_;
    std::unique_ptr<Join> join_;
};

/// Switched off, all engines share one repository and one set of namespaces, which live until the
/// process ends; each keeps its storage. On at first.
VYHOST_API void setPerEngineState(bool on);

}  // namespace vyhost
