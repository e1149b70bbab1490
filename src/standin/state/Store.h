#pragma once

#include "standin/state/State.h"

#include <functional>

namespace fenlock::standin {

inline constexpr char storePath[] = "/Library/Preferences/Tolvane/Fenlock/Standin.store";

/// The state and its file. What `state` shows is always on the disk.
class Store {
public:
    static bool exists();
    static Result<Store> create(State state);
    static Result<Store> open();

    const State& state() const { return state_; }

    /// Edits a copy of the state, which takes the state's place once it is stored. An edit may refuse.
    Result<> change(const std::function<Result<>(State&)>& edit);

private:
    explicit Store(State state) : state_(std::move(state)) {}

    Result<> replace(State state);

    State state_;
};

} // namespace fenlock::standin
