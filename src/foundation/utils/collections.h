#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "platform/core/random.h"

/// Helpers for any array or vector. Asking an empty one for an element throws `std::out_of_range`.
namespace Utils {

template <class List>
using ElementOf = std::ranges::range_value_t<List>;

template <class List>
const ElementOf<List>& ElementAt(const List& list, std::ptrdiff_t index) {
  if (index < 0 || index >= std::ssize(list)) throw std::out_of_range("there is no such element");
  return *(std::begin(list) + index);
}

/// 0 for an empty list.
int GetRandomIndex(const auto& list) {
  return Random::Shared().Range(0, static_cast<int>(std::size(list)));
}

auto GetRandom(const auto& list) { return ElementAt(list, GetRandomIndex(list)); }

template <class T>
T RemoveRandom(std::vector<T>& list) {
  const int index = GetRandomIndex(list);
  T element = ElementAt(list, index);
  list.erase(list.begin() + index);
  return element;
}

auto FirstElement(const auto& array) { return ElementAt(array, 0); }
auto LastElement(const auto& array) { return ElementAt(array, std::ssize(array) - 1); }

/// The element at the valid index nearest to `index`.
auto GetClampled(const auto& list, int index) {
  return ElementAt(list, std::min<std::ptrdiff_t>(std::max(index, 0), std::ssize(list) - 1));
}

/// The first index whose element equals `wanted`, or satisfies it if it is a predicate; else -1.
template <class List, class Wanted>
int IndexOfItem(const List& array, const Wanted& wanted) {
  int index = 0;
  for (const auto& element : array) {
    if constexpr (std::predicate<const Wanted&, decltype(element)>) {
      if (wanted(element)) return index;
    } else if (element == wanted) {
      return index;
    }
    ++index;
  }
  return -1;
}

bool ContainsItem(const auto& array, const auto& item) { return IndexOfItem(array, item) >= 0; }

/// The highest index whose element satisfies the predicate, or -1.
int IndexOfMax(const auto& list, const auto& predicate) {
  int index = static_cast<int>(std::size(list)) - 1;
  while (index >= 0 && !predicate(ElementAt(list, index))) --index;
  return index;
}

/// The first element with the smallest key; an empty value for an empty list.
template <class List>
ElementOf<List> GetMin(const List& list, const auto& key) {
  const auto found = std::ranges::min_element(list, {}, key);
  return found == std::end(list) ? ElementOf<List>() : *found;
}

template <class List>
ElementOf<List> First(const List& source, const auto& predicate, ElementOf<List> defaultValue) {
  const auto found = std::ranges::find_if(source, predicate);
  return found == std::end(source) ? defaultValue : *found;
}

template <class List>
ElementOf<List> Second(const List& source, const auto& predicate, ElementOf<List> defaultValue) {
  const auto first = std::ranges::find_if(source, predicate);
  if (first == std::end(source)) return defaultValue;
  return First(std::ranges::subrange(std::next(first), std::end(source)), predicate, defaultValue);
}

/// The list's indices by ascending key. Equal keys keep their order.
template <class Compare = std::less<>>
std::vector<int> OrderIndexes(const auto& list, const auto& func, Compare compare = {}) {
  std::vector<int> indexes(std::size(list));
  std::iota(indexes.begin(), indexes.end(), 0);
  std::ranges::stable_sort(indexes, compare, [&](int i) { return func(ElementAt(list, i)); });
  return indexes;
}

std::vector<int> OrderAndGetOrderedIndexes(const auto& list, const auto& func) {
  return OrderIndexes(list, func);
}

std::vector<int> OrderIndexesDescending(const auto& list, const auto& func) {
  return OrderIndexes(list, func, std::greater<>());
}

/// Each element's place in the descending order.
std::vector<int> GetRanksDescending(const auto& list, const auto& func) {
  return OrderIndexes(OrderIndexesDescending(list, func), [](int index) { return index; });
}

/// A copy whose first `count` elements are turned so that the one at `newFirst` leads.
template <class List>
List TurnFront(List list, int count, int newFirst) {
  if (count < 1 || count > std::ssize(list)) throw std::out_of_range("cannot shift that many");
  std::rotate(list.begin(), list.begin() + newFirst, list.begin() + count);
  return list;
}

auto shiftLeft(const auto& arr, int firstXElementsOnly) {
  return TurnFront(arr, firstXElementsOnly, 1);
}

auto shiftRight(const auto& arr, int firstXElementsOnly) {
  return TurnFront(arr, firstXElementsOnly, std::max(firstXElementsOnly, 1) - 1);
}

/// `count` consecutive indices around `index`, moved to fit a list of that length.
inline std::vector<int> GetElementsAroundIndex(int length, int index, int count) {
  count = std::min(count, length);
  if (count <= 0) return {};
  std::vector<int> window(count);
  const int half = count / 2;
  std::iota(window.begin(), window.end(), std::clamp(index, half, length - count + half) - half);
  return window;
}

}  // namespace Utils
