/*
 * Holds the settings tree in memory, with names matched ignoring case through FoldName. Child
 * nodes are owned by their parent's map under the folded name, while each node keeps its name as
 * first spelled. Clone, MergeFrom and the release of a subtree keep their own list of pending
 * nodes instead of calling themselves, so depth costs heap memory and not stack.
 */
#include "platform/registry/registry_tree.h"

#include <utility>

namespace dw::platform::registry::detail {

namespace {

// Maps one character to exactly one, so folding never changes a name's length; FindValue relies on
// that.
wchar_t FoldChar(wchar_t c) {
  if (c >= L'a' && c <= L'z') return static_cast<wchar_t>(c - 0x20);
  if (c < 0x80) return c;
  // 0xE9 becomes 0xC9. 0xF7 is the division sign, not a letter, and 0xFF is left out because its
  // capital lies outside Latin-1.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<wchar_t>(c - 0x20);  // Latin-1
  if (c >= 0xFF41 && c <= 0xFF5A) return static_cast<wchar_t>(c - 0x20);            // full-width a-z
  // 0x3C2, the final sigma, has no capital 0x20 below it and stays as it is.
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return static_cast<wchar_t>(c - 0x20);  // Greek
  if (c >= 0x430 && c <= 0x44F) return static_cast<wchar_t>(c - 0x20);                // Cyrillic
  if (c >= 0x450 && c <= 0x45F) return static_cast<wchar_t>(c - 0x50);
  return c;
}

}  // namespace

std::wstring FoldName(std::wstring_view name) {
  std::wstring folded(name);
  for (wchar_t& c : folded) c = FoldChar(c);
  return folded;
}

std::vector<std::wstring> SplitPath(std::wstring_view path) {
  std::vector<std::wstring> names;
  size_t start = 0;
  // With "a\" start reaches path.size() and one more round finds an empty name, which is passed
  // over; start then goes past the size and ends the loop.
  while (start <= path.size()) {
    size_t end = path.find(L'\\', start);
    if (end == std::wstring_view::npos) end = path.size();
    if (end > start) names.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

namespace {

// Takes every node below the children into one list, so that each is freed with no sub-keys
// left to free in turn.
void ReleaseChildren(std::map<std::wstring, std::unique_ptr<Node>>& children) {
  std::vector<std::unique_ptr<Node>> pending;
  for (auto& [folded, child] : children) pending.push_back(std::move(child));
  children.clear();
  while (!pending.empty()) {
    std::unique_ptr<Node> node = std::move(pending.back());
    pending.pop_back();
    // The sub-keys move to the list before the node dies at the end of this round, so its
    // destructor finds nothing to release and the nesting stays one deep.
    for (auto& [folded, child] : node->children) pending.push_back(std::move(child));
    node->children.clear();
  }
}

}  // namespace

Node::~Node() { ReleaseChildren(children); }

Node& Node::operator=(Node&& other) noexcept {
  // Without this, assigning a node to itself would release its own children before moving them.
  if (this == &other) return *this;
  ReleaseChildren(children);
  name = std::move(other.name);
  values = std::move(other.values);
  children = std::move(other.children);
  return *this;
}

Node* Node::Child(std::wstring_view name) const {
  auto it = children.find(FoldName(name));
  return it == children.end() ? nullptr : it->second.get();
}

Node* Node::MakeChild(const std::wstring& name, bool& created) {
  // The index operator adds an empty slot for a missing name, so a null slot means the child is
  // new. An existing child keeps its first spelling.
  auto& slot = children[FoldName(name)];
  created = !slot;
  if (!slot) {
    slot = std::make_unique<Node>();
    slot->name = name;
  }
  return slot.get();
}

const Value* Node::FindValue(std::wstring_view name) const {
  // The name asked for is folded once; each value's name is folded as it is compared, without
  // making a copy of it.
  const std::wstring folded = FoldName(name);
  for (const Value& v : values) {
    if (v.name.size() != folded.size()) continue;
    size_t i = 0;
    while (i < folded.size() && FoldChar(v.name[i]) == folded[i]) ++i;
    if (i == folded.size()) return &v;
  }
  return nullptr;
}

Value* Node::FindValue(std::wstring_view name) {
  return const_cast<Value*>(static_cast<const Node&>(*this).FindValue(name));
}

std::unique_ptr<Node> Node::Clone() const {
  auto copy = std::make_unique<Node>();
  // The raw pointers stay valid while children are added, because the maps own the nodes through
  // pointers and never move them.
  std::vector<std::pair<const Node*, Node*>> pending{{this, copy.get()}};
  while (!pending.empty()) {
    const auto [source, target] = pending.back();
    pending.pop_back();
    target->name = source->name;
    target->values = source->values;
    for (const auto& [folded, child] : source->children) {
      Node* made = target->children.emplace(folded, std::make_unique<Node>()).first->second.get();
      pending.emplace_back(child.get(), made);
    }
  }
  return copy;
}

void Node::MergeFrom(const Node& from) {
  std::vector<std::pair<Node*, const Node*>> pending{{this, &from}};
  while (!pending.empty()) {
    const auto [target, source] = pending.back();
    pending.pop_back();
    for (const Value& v : source->values) {
      if (Value* existing = target->FindValue(v.name)) {
        // A value present on both sides keeps its place and spelling in the target and takes only
        // type and data from the source.
        existing->type = v.type;
        existing->data = v.data;
      } else {
        target->values.push_back(v);
      }
    }
    for (const auto& [folded, child] : source->children) {
      bool created = false;
      pending.emplace_back(target->MakeChild(child->name, created), child.get());
    }
  }
}

Node* Find(Node& root, const std::vector<std::wstring>& names) {
  // An empty list of names gives the root itself.
  Node* node = &root;
  for (const std::wstring& name : names) {
    node = node->Child(name);
    if (!node) return nullptr;
  }
  return node;
}

}  // namespace dw::platform::registry::detail
