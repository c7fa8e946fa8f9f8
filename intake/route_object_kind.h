#pragma once
// How one kind of the objects that hang on a route span and carry an order number is read: its
// codes, messages, value columns, store operations and, for the area kinds, its area sets. The
// importer's driver, update, creation and delete step of these kinds are one code over this
// description (route_object_import.cpp).
#include <cstdint>
#include <vector>

#include "keeper/store/object_manager.h"

namespace dw::intake {

// How a value column of a line is compared and stored.
enum class RouteValue {
  Number,   // numbers compared exactly, stored with 13 decimals
  Text,     // texts compared exactly
  Section,  // a text whose code the section catalogue should know
  Flag,     // 0 or 1; on creation any non-zero value is 1
  Inherit,  // 0 to 5; on creation another value adds nothing
  Range,    // an integer from `lowest` to `highest`; another value is ignored on update and creation
};

struct RouteValueColumn {
  const wchar_t* key;
  RouteValue value;
  uint32_t message;  // the change line
  int32_t lowest = 0;
  int32_t highest = 0;
};

// The area sets owned by an area inflow or outflow.
struct CAreaSetKind {
  const wchar_t* setKey;      // the coefficient-set number, "iasratiosetnum"
  const wchar_t* valueKeys[3];  // area, houses right, houses left
  uint32_t noSets;            // the object's area sets cannot be obtained
  uint32_t setFailed;         // an area set was refused
  uint32_t changed[3];        // per value key
  uint32_t created;           // a new area set on update
  uint32_t deleteFailed;      // the delete step could not remove the sets
  bool (*ids)(CObjectManager&, int32_t ownerId, dw::IdList&);
  CPipeObject* (*object)(CObjectManager&, int32_t id);
  CPipeObject* (*create)(CObjectManager&, int32_t ownerId, const dw::KeyValueArray&);
  bool (*remove)(CObjectManager&, int32_t id);
  bool (*removeAll)(CObjectManager&, int32_t ownerId);
};

struct CRouteObjectKind {
  int32_t slot;
  int32_t keyCode;
  int32_t dataCode;
  bool stormOnly;  // the web lookup's disposal-type filter
  uint32_t start;
  uint32_t duplicate;
  uint32_t created;
  uint32_t createFailed;
  uint32_t deleteFailed;
  const wchar_t* spanIdKey;
  const wchar_t* spanNumKey;
  std::vector<RouteValueColumn> columns;  // in the order a line is applied
  const CAreaSetKind* areaSets;           // null for the kinds without area sets
  // The web's objects in the order a lookup by order number sees them (false for none).
  bool (*idsOfWeb)(CObjectManager&, int32_t webId, dw::IdList&);
  CPipeObject* (*object)(CObjectManager&, int32_t id);
  int32_t (*webOf)(CObjectManager&, int32_t id);
  int32_t (*routeOf)(const CPipeObject&);
  void (*setRoute)(CPipeObject&, int32_t routeId);
  CPipeObject* (*create)(CObjectManager&, int32_t routeId, const dw::KeyValueArray&);
  bool (*remove)(CObjectManager&, int32_t id);
  // Whether a lookup by order number may find the object; null: every object.
  bool (*findable)(CObjectManager&, int32_t id) = nullptr;
  // The place of an object on its route, for the objects without an order number: its span
  // number, direction and distance attributes, and the columns of a line that give them (span
  // number "spno"). Null: the kind is found by order number alone.
  struct Place {
    const wchar_t* spanNumKey;
    const wchar_t* directionKey;
    const wchar_t* distanceKey;
  };
  const Place* place = nullptr;
};

}  // namespace dw::intake
