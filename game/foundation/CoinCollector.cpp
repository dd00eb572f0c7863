/*
 * Keeps a score in local storage, clamped on both writing and reading, so a stored -5 reads as 0.
 */
#include "game/foundation/CoinCollector.h"

#include <algorithm>

#include "game/foundation/LocalStorage.h"

void CoinCollector::UpdateScore(int score) { LocalStorage::SetInt(KEY, std::max(score, 0)); }

void CoinCollector::ResetScore() { UpdateScore(0); }

int CoinCollector::GetScore() { return std::max(LocalStorage::GetInt(KEY, 0), 0); }
