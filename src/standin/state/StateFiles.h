#pragma once

// The two files that hold a state: the stand-in's own store, and the settings file that the user exports.
// Each is a four-character code, a version, the content, and a SHA-256 digest of all that.

#include "standin/state/State.h"

namespace fenlock::standin {

/// Far above what a user can enter; it only keeps a wrong file from filling the memory.
inline constexpr qint64 stateFileSizeLimit = 1 << 30;

QByteArray encodeStore(const State& state);
Result<State> decodeStore(QByteArrayView bytes);

/// The file carries the keys, so that the vault stays readable on a computer that has other ones.
QByteArray encodeSettingsFile(const State& state, const VaultKeys& keys);

/// The vault comes back scrambled with `keys`.
Result<State> decodeSettingsFile(QByteArrayView bytes, const VaultKeys& keys);

} // namespace fenlock::standin
