#pragma once

namespace Qiro {

// Marker of a table record.
class ITabItem {
public:
    virtual ~ITabItem() = default;
};

// A record with a primary key.
template <class TKey1>
class ITabItemWith1Key : public ITabItem {
public:
    virtual TKey1 GetKey1() const = 0;
};

// A record with a primary and a secondary key.
template <class TKey1, class TKey2>
class ITabItemWith2Key : public ITabItemWith1Key<TKey1> {
public:
    virtual TKey2 GetKey2() const = 0;
};

}  // namespace Qiro
