#pragma once

#include <cstddef>
#include <cstdint>

// The hashing rules that the JSON member table and TypedHashMap share.
namespace text {

inline constexpr std::int32_t kDefaultBucketCount = 11;
inline constexpr float kDefaultLoadFactor = 0.75F;

enum class PutResult : std::int32_t { kFailed = -1, kAdded = 0, kReplaced = 1 };

inline std::uint32_t HashBytes(const void* bytes, std::size_t count) {
  std::uint32_t hash = 0;
  while (bytes && count > 0) hash = hash * 31 + static_cast<const unsigned char*>(bytes)[--count];
  return hash;
}

inline std::int32_t BucketOf(std::uint32_t hash, std::int32_t bucketCount) {
  return static_cast<std::int32_t>(hash & 0x7FFFFFFF) % bucketCount;
}

inline bool IsUsableLoadFactor(float loadFactor) { return loadFactor > 1e-7; }

// The number of entries at which a table grows before it takes another.
inline std::int32_t GrowthThreshold(std::int32_t bucketCount, float loadFactor) {
  const double product = static_cast<double>(bucketCount) * loadFactor;
  return product < INT32_MAX ? static_cast<std::int32_t>(product) : INT32_MAX;
}

// Twice the size and one more; 0 when that no longer fits.
inline std::int32_t GrownSize(std::int32_t size) { return size < INT32_MAX / 2 ? size * 2 + 1 : 0; }

}  // namespace text
