#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace bench {

// The median time of each action. They take turns, so that a busy machine slows them alike.
inline std::vector<double> MedianTimes(int rounds, double (*now)(),
                                       const std::vector<std::function<void()>>& actions) {
  std::vector<std::vector<double>> times(actions.size());
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t action = 0; action < actions.size(); ++action) {
      actions[action]();  // So that the timed run cleans up after its own kind, not another's.
      const double start = now();
      actions[action]();
      times[action].push_back(now() - start);
    }
  }
  std::vector<double> medians;
  for (std::vector<double>& samples : times) {
    std::sort(samples.begin(), samples.end());
    medians.push_back(samples[samples.size() / 2]);
  }
  return medians;
}

}  // namespace bench
