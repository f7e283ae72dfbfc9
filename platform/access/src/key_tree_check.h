// The B+tree's invariants: checks of one node the engine just changed, and a walk of a whole tree.
#pragma once

#include <cstddef>
#include <string>

#include "key_node.h"
#include "key_tree.h"

namespace engine {

// True when the node's entries are in strictly ascending order.
bool InOrder(const Node& node);
// True when e goes between entries slot - 1 and slot of the node, after the one and before the other.
bool FitsAt(const Node& node, std::size_t slot, const Entry& e);
// After a full node took one entry more by splitting (total: the entries it held and the new one):
// the lower half stayed in left and the rest went to right, less the separator an internal split
// sends up; neither half is empty or over capacity; a leaf's separator is right's first entry, an
// internal one's child became right's link.
bool SplitIsSound(const Node& left, const Node& right, const Entry& separator, std::size_t total);
// After a split of a node that was in order: each half is in order, every entry of left is before
// the separator, and right's entries start at it (leaf) or after it (internal).
bool SplitKeepsOrder(const Node& left, const Node& right, const Entry& separator);

// The first fault of the tree the shape describes, or empty when it is sound: every node reached
// once, of the type its level needs (so every leaf is at the height), in order and inside the
// range its parent's separators give it; internal nodes not empty; the leaf chain linking the
// leaves in order; the entry count matching the leaves. Walks every page: for tests and tools.
std::string TreeFault(PageIo& io, const TreeShape& shape);

}  // namespace engine
