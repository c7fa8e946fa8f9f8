#pragma once
// What the properties pane shows for the chosen object, without the toolkit: top-level groups
// of (label, value) items, with derived figures (route length, slope distance, the longest pipe
// length upstream, clearances) and the summary groups of a web, route or span (lengths and pipe
// counts per pipe class, areas and households per coefficient set). Every item is read-only;
// the window layer puts the nodes into its property grid as they are.
#include <cstdint>
#include <string>
#include <vector>

class CHxObject;

namespace dw::doc {
class CHxDoc;
}

namespace dw::panes {

struct PropertyNode {
  enum class Type { Group, Text, File };
  Type type = Type::Text;
  std::wstring label;
  std::wstring value;
  bool collapsed = false;  // a group shown closed
  std::vector<PropertyNode> children;

  static PropertyNode Group(std::wstring label) { return {Type::Group, std::move(label), {}, false, {}}; }
  static PropertyNode Item(std::wstring label, std::wstring value) {
    return {Type::Text, std::move(label), std::move(value), false, {}};
  }
  // The first child with the label (depth first), or null.
  const PropertyNode* Find(const std::wstring& label) const;
};

// A number attribute's display text as the pane shows it: "%f" of the text read as a number
// (0.000000 for an empty or non-numeric text).
std::wstring PropertyNumberText(const std::wstring& display);

class CPropertySets {
 public:
  // document may be null (no project open): every set is empty.
  explicit CPropertySets(doc::CHxDoc* document) : m_doc(document) {}

  // The groups for the explorer item's kind, object id and parent item's object id; empty for a
  // kind without a set or an object the store lacks.
  std::vector<PropertyNode> Build(int32_t kind, uint32_t id, uint32_t parentId) const;

  PropertyNode LengthSummary(int32_t webId) const;
  PropertyNode PipeCountSummary(int32_t webId) const;
  PropertyNode AreaSummary(int32_t routeId, int32_t spanId, int32_t spanNo) const;
  PropertyNode HouseSummary(int32_t routeId, int32_t spanId, int32_t spanNo) const;

 private:
  void AddAttributeItems(PropertyNode& group, CHxObject& wrapper, std::initializer_list<const wchar_t*> keys,
                         bool files = true) const;
  std::vector<PropertyNode> ProjectSet() const;
  std::vector<PropertyNode> WebSet(int32_t id) const;
  std::vector<PropertyNode> RouteSet(int32_t id) const;
  std::vector<PropertyNode> SpanSet(int32_t id) const;
  std::vector<PropertyNode> CrossingSet(int32_t id, int32_t parentId) const;
  std::vector<PropertyNode> LateralSet(int32_t id, int32_t parentId) const;
  PropertyNode ClassSummary(int32_t webId, bool lengths) const;

  doc::CHxDoc* m_doc;
};

}  // namespace dw::panes
