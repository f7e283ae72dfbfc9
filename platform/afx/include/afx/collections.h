// Arrays and lists of the class library: CPtrArray, CWordArray, CDWordArray, CByteArray,
// CObArray, CStringArray, CPtrList, CObList, CStringList. Indexes out of range are the caller's
// fault, as in the original library; here they throw std::out_of_range instead of corrupting memory.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "afx/cstring.h"
#include "afx/object.h"
#include "win/types.h"

#pragma GCC visibility push(hidden)

// A place in a list; null before the first and after the last element.
struct AfxPosition;
using POSITION = AfxPosition*;

namespace afx_internal {

template <class T, class Arg = const T&>
class TypedArray : public CObject {
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetUpperBound() const { return GetSize() - 1; }
    // Grows with default elements or cuts; the growth step is ignored.
    void SetSize(int nNewSize, int /*nGrowBy*/ = -1) { m_items.resize(Index(nNewSize, nNewSize)); }
    void FreeExtra() { m_items.shrink_to_fit(); }
    void RemoveAll() { m_items.clear(); }

    T GetAt(int nIndex) const { return m_items.at(Index(nIndex, GetUpperBound())); }
    void SetAt(int nIndex, Arg newElement) { m_items.at(Index(nIndex, GetUpperBound())) = newElement; }
    T& ElementAt(int nIndex) { return m_items.at(Index(nIndex, GetUpperBound())); }
    T operator[](int nIndex) const { return GetAt(nIndex); }
    T& operator[](int nIndex) { return ElementAt(nIndex); }
    const T* GetData() const { return m_items.data(); }
    T* GetData() { return m_items.data(); }

    // Sets the element, growing the array with default elements when the index is past the end.
    void SetAtGrow(int nIndex, Arg newElement) {
        std::size_t at = Index(nIndex, nIndex);
        if (at >= m_items.size()) m_items.resize(at + 1);
        m_items[at] = newElement;
    }
    int Add(Arg newElement) {
        m_items.push_back(newElement);
        return GetUpperBound();
    }
    int Append(const TypedArray& src) {
        int first = GetSize();
        m_items.insert(m_items.end(), src.m_items.begin(), src.m_items.end());
        return first;
    }
    void Copy(const TypedArray& src) { m_items = src.m_items; }
    // Inserts nCount copies before nIndex; an index past the end grows the array to it first.
    void InsertAt(int nIndex, Arg newElement, int nCount = 1) {
        std::size_t at = Index(nIndex, nIndex);
        if (at > m_items.size()) m_items.resize(at);
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), Index(nCount, nCount), newElement);
    }
    void RemoveAt(int nIndex, int nCount = 1) {
        std::size_t at = Index(nIndex, GetUpperBound());
        std::size_t n = Index(nCount, GetSize() - nIndex);
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(at),
                      m_items.begin() + static_cast<std::ptrdiff_t>(at + n));
    }

private:
    static std::size_t Index(int value, int highest) {
        if (value < 0 || value > highest) throw std::out_of_range("class library array index out of range");
        return static_cast<std::size_t>(value);
    }
    std::vector<T> m_items;
};

// A doubly linked list whose positions stay valid while other elements come and go.
template <class T, class Arg = const T&>
class TypedList : public CObject {
    struct Node {
        T value;
        Node* prev;
        Node* next;
    };

public:
    explicit TypedList(int /*nBlockSize*/ = 10) {}
    TypedList(const TypedList&) = delete;
    TypedList& operator=(const TypedList&) = delete;
    ~TypedList() override { RemoveAll(); }

    int GetCount() const { return m_count; }
    BOOL IsEmpty() const { return m_count == 0; }

    T& GetHead() { return Checked(m_head)->value; }
    T GetHead() const { return Checked(m_head)->value; }
    T& GetTail() { return Checked(m_tail)->value; }
    T GetTail() const { return Checked(m_tail)->value; }

    POSITION AddHead(Arg newElement) { return InsertBefore(ToPosition(m_head), newElement); }
    POSITION AddTail(Arg newElement) { return InsertAfter(ToPosition(m_tail), newElement); }
    T RemoveHead() { return Take(Checked(m_head)); }
    T RemoveTail() { return Take(Checked(m_tail)); }
    void RemoveAll() {
        while (m_head != nullptr) Take(m_head);
    }

    POSITION GetHeadPosition() const { return ToPosition(m_head); }
    POSITION GetTailPosition() const { return ToPosition(m_tail); }
    // The element at the position; the position moves on to the next (previous) one.
    T& GetNext(POSITION& rPosition) {
        Node* node = Checked(FromPosition(rPosition));
        rPosition = ToPosition(node->next);
        return node->value;
    }
    T GetNext(POSITION& rPosition) const { return const_cast<TypedList*>(this)->GetNext(rPosition); }
    T& GetPrev(POSITION& rPosition) {
        Node* node = Checked(FromPosition(rPosition));
        rPosition = ToPosition(node->prev);
        return node->value;
    }
    T GetPrev(POSITION& rPosition) const { return const_cast<TypedList*>(this)->GetPrev(rPosition); }
    T& GetAt(POSITION position) { return Checked(FromPosition(position))->value; }
    T GetAt(POSITION position) const { return Checked(FromPosition(position))->value; }
    void SetAt(POSITION position, Arg newElement) { Checked(FromPosition(position))->value = newElement; }
    void RemoveAt(POSITION position) { Take(Checked(FromPosition(position))); }

    // Null as the position inserts at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, Arg newElement) {
        Node* before = FromPosition(position);
        Node* node = new Node{newElement, before ? before->prev : nullptr, before};
        if (before == nullptr) {
            node->prev = nullptr;
            node->next = m_head;
        }
        Link(node);
        return ToPosition(node);
    }
    POSITION InsertAfter(POSITION position, Arg newElement) {
        Node* after = FromPosition(position);
        Node* node = new Node{newElement, after, after ? after->next : nullptr};
        if (after == nullptr) {
            node->prev = m_tail;
            node->next = nullptr;
        }
        Link(node);
        return ToPosition(node);
    }

    // The first position holding the value after startAfter (null: from the head), or null.
    POSITION Find(Arg searchValue, POSITION startAfter = nullptr) const {
        Node* node = startAfter ? FromPosition(startAfter)->next : m_head;
        for (; node != nullptr; node = node->next) {
            if (node->value == searchValue) return ToPosition(node);
        }
        return nullptr;
    }
    POSITION FindIndex(int nIndex) const {
        if (nIndex < 0) return nullptr;
        Node* node = m_head;
        for (int i = 0; node != nullptr && i < nIndex; ++i) node = node->next;
        return ToPosition(node);
    }

private:
    static POSITION ToPosition(Node* node) { return reinterpret_cast<POSITION>(node); }
    static Node* FromPosition(POSITION position) { return reinterpret_cast<Node*>(position); }
    static Node* Checked(Node* node) {
        if (node == nullptr) throw std::out_of_range("class library list position is empty");
        return node;
    }
    void Link(Node* node) {
        (node->prev ? node->prev->next : m_head) = node;
        (node->next ? node->next->prev : m_tail) = node;
        ++m_count;
    }
    T Take(Node* node) {
        (node->prev ? node->prev->next : m_head) = node->next;
        (node->next ? node->next->prev : m_tail) = node->prev;
        --m_count;
        T value = node->value;
        delete node;
        return value;
    }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    int m_count = 0;
};

}  // namespace afx_internal

class CPtrArray : public afx_internal::TypedArray<void*, void*> {};
class CByteArray : public afx_internal::TypedArray<BYTE, BYTE> {};
class CWordArray : public afx_internal::TypedArray<WORD, WORD> {};
class CDWordArray : public afx_internal::TypedArray<DWORD, DWORD> {};
class CUIntArray : public afx_internal::TypedArray<UINT, UINT> {};
class CObArray : public afx_internal::TypedArray<CObject*, CObject*> {};
class CStringArray : public afx_internal::TypedArray<CString, LPCSTR> {};

class CPtrList : public afx_internal::TypedList<void*, void*> {
public:
    using TypedList::TypedList;
};
class CObList : public afx_internal::TypedList<CObject*, CObject*> {
public:
    using TypedList::TypedList;
};
class CStringList : public afx_internal::TypedList<CString, LPCSTR> {
public:
    using TypedList::TypedList;
};

#pragma GCC visibility pop
