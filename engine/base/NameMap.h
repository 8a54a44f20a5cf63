#pragma once
// A few values by name, kept sorted by name in one block: a material's
// property tables, quicker to search and to include than a std::map. The
// same members as std::map's for what such a table does; a reference into
// it holds until the next name is added.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class NameMap {
 public:
  using value_type = std::pair<std::string, T>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  T& operator[](std::string_view name) {
    const size_t at = LowerBound(name);
    if (at == entries_.size() || entries_[at].first != name)
      entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), value_type(std::string(name), T{}));
    return entries_[at].second;
  }
  iterator find(std::string_view name) {
    const size_t at = LowerBound(name);
    return at < entries_.size() && entries_[at].first == name ? entries_.begin() + static_cast<std::ptrdiff_t>(at)
                                                              : entries_.end();
  }
  const_iterator find(std::string_view name) const {
    const size_t at = LowerBound(name);
    return at < entries_.size() && entries_[at].first == name ? entries_.begin() + static_cast<std::ptrdiff_t>(at)
                                                              : entries_.end();
  }
  size_t count(std::string_view name) const { return find(name) == end() ? 0 : 1; }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

 private:
  // The first entry whose name is not before `name`.
  size_t LowerBound(std::string_view name) const {
    size_t lo = 0, hi = entries_.size();
    while (lo < hi) {
      const size_t mid = lo + (hi - lo) / 2;
      if (std::string_view(entries_[mid].first) < name) lo = mid + 1;
      else hi = mid;
    }
    return lo;
  }

  std::vector<value_type> entries_;
};

}  // namespace engine
