#pragma once
// The in-memory form of one root of the settings store: a tree of keys, each with its values
// in creation order and its sub-keys ordered by their names ignoring case.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dw::platform::registry::detail {

// The upper-case form used to compare names: ASCII, Latin-1, full-width Latin, Greek and
// Cyrillic letters fold; every other character compares as itself.
std::wstring FoldName(std::wstring_view name);

// Splits a backslash path into its names, passing over empty ones ("a\\b\" gives a, b).
std::vector<std::wstring> SplitPath(std::wstring_view path);

struct Value {
  std::wstring name;
  uint32_t type = 0;
  std::vector<uint8_t> data;
};

// Keys may nest as deep as a file says (a damaged or hostile file may hold a key thousands of
// levels deep): releasing, copying and merging walk the tree without recursion.
struct Node {
  std::wstring name;
  std::vector<Value> values;
  std::map<std::wstring, std::unique_ptr<Node>> children;  // by folded name

  Node() = default;
  Node(Node&&) = default;
  Node& operator=(Node&& other) noexcept;
  ~Node();

  Node* Child(std::wstring_view name) const;
  // The child of that name, made when missing; created tells which.
  Node* MakeChild(const std::wstring& name, bool& created);
  Value* FindValue(std::wstring_view name);
  const Value* FindValue(std::wstring_view name) const;
  std::unique_ptr<Node> Clone() const;
  // Merges a copy of source's values and sub-keys into this node.
  void MergeFrom(const Node& source);
};

// The node at the end of the names, or null.
Node* Find(Node& root, const std::vector<std::wstring>& names);

}  // namespace dw::platform::registry::detail
