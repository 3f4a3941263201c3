// CHandleMap: the per-thread map from a Windows handle to the framework object that wraps it.
// Permanent objects are the ones a program attached (created, subclassed or attached windows);
// temporary objects are made on demand by FromHandle for handles without one and are deleted
// at idle time. A temporary's handle is cleared before it is deleted, so its destructor (also
// that of a derived class that destroys its window or handle) never destroys what it wraps.
#pragma once
#include <windows.h>
#include <unordered_map>
#include <vector>

template <class T, class H, H T::*pmHandle>
class CHandleMap {
public:
    // pfnNew makes the temporary object of a handle (an object of the handle's own kind);
    // NULL: a plain T.
    explicit CHandleMap(T* (*pfnNew)(H) = NULL) : m_pfnNew(pfnNew) {}
    ~CHandleMap() { DeleteTemp(); }

    // The permanent object, else the temporary one, else a new temporary; NULL for NULL.
    T* FromHandle(H h) {
        if (h == NULL)
            return NULL;
        if (T* p = LookupPermanent(h))
            return p;
        auto it = m_temporary.find(h);
        if (it != m_temporary.end())
            return it->second;
        T* p = m_pfnNew != NULL ? m_pfnNew(h) : new T;
        p->*pmHandle = h;
        m_temporary[h] = p;
        return p;
    }

    T* LookupPermanent(H h) const {
        auto it = m_permanent.find(h);
        return it != m_permanent.end() ? it->second : NULL;
    }

    T* LookupTemporary(H h) const {
        auto it = m_temporary.find(h);
        return it != m_temporary.end() ? it->second : NULL;
    }

    void SetPermanent(H h, T* p) { m_permanent[h] = p; }

    // Makes p the temporary object of h (it is deleted at the next clean-up).
    void SetTemporary(H h, T* p) {
        DeleteOneTemp(h);
        m_temporary[h] = p;
    }

    // Removes p's permanent entry for h (when p is the one mapped).
    void RemovePermanent(H h, const T* p) {
        auto it = m_permanent.find(h);
        if (it != m_permanent.end() && it->second == p)
            m_permanent.erase(it);
    }

    // Deletes every temporary object, each with its handle cleared first.
    void DeleteTemp() {
        // A destructor may make new temporaries: take the current ones out first.
        while (!m_temporary.empty()) {
            std::vector<T*> objects;
            for (auto& e : m_temporary)
                objects.push_back(e.second);
            m_temporary.clear();
            for (T* p : objects) {
                p->*pmHandle = NULL;
                delete p;
            }
        }
    }

    size_t TemporaryCount() const { return m_temporary.size(); }
    size_t PermanentCount() const { return m_permanent.size(); }

private:
    void DeleteOneTemp(H h) {
        auto it = m_temporary.find(h);
        if (it == m_temporary.end())
            return;
        T* p = it->second;
        m_temporary.erase(it);
        p->*pmHandle = NULL;
        delete p;
    }

    T* (*m_pfnNew)(H);
    std::unordered_map<H, T*> m_permanent;
    std::unordered_map<H, T*> m_temporary;
};
