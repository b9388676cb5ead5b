#pragma once

#include "engine/content/described.h"
#include "engine/content/node.h"

#include <any>
#include <functional>
#include <memory>
#include <typeinfo>
#include <unordered_map>

namespace nightjar {

class Reader;

/// Pairs the originals of one copying with their copies, so that references inside the copy stay inside it.
class Remap {
public:
    void Add(const Tracked& original, Tracked& copy) { copies[original.GetIdentity().slot] = &copy; }
    /// Null for whatever lies outside the copy.
    Tracked* CopyOf(Identity original) const;

private:
    std::unordered_map<std::uint32_t, Tracked*> copies;
};

/// Is shown the references and `Described` records in the fields of one instance, single or in lists.
class FieldWalker {
public:
    struct Place {
        std::string_view field;
        int index = -1;  // within a list
    };

    virtual ~FieldWalker() = default;
    /// Returns what the field is to point at from now on. `target` may be null.
    virtual Tracked* VisitReference(Tracked* target, Place) { return target; }
    virtual void VisitRecord(Described&, Place) {}
};

/// What can be done with a value of one type, with the type erased.
struct ValueOperations {
    void (*read)(Reader&, const Node&, void* value);
    Node (*write)(const void* value);
    void (*copy)(const void* from, void* to, const Remap&);
    void (*walk)(void* value, FieldWalker&, FieldWalker::Place);
};

struct Field {
    /// Content must give this field a value. `complaint` says what is wrong when it does not, in place of the usual.
    Field& Required(std::string_view complaint = {})
    {
        required = true;
        absentComplaint = complaint;
        return *this;
    }

    std::string_view name;
    std::function<void*(void* instance)> locate;
    const ValueOperations* operations = nullptr;
    bool required = false;
    std::string_view absentComplaint;
};

/// A method that content may bind to a button or an animation event.
struct Method {
    /// `argument` is empty for a method without a parameter.
    void Call(Described& receiver, const std::any& argument) const;

    std::string_view name;
    std::function<void(void* instance, const std::any& argument)> call;
    /// Both are null for a method without a parameter.
    const std::type_info* parameter = nullptr;
    std::any (*readArgument)(Reader&, const Node&) = nullptr;
};

/// One field list that serves loading, copying and inspection. Its lists include the base's, which come first.
///
/// Every `instance` here is the address of a whole object of this class; `AddressOf` gives it.
struct Class {
    /// The repeating steps that a component class overrides.
    struct Steps {
        bool physics = false;
        bool frame = false;
        bool afterFrame = false;
    };

    const Field* FindField(std::string_view wanted) const;
    const Method* FindMethod(std::string_view wanted) const;
    bool IsA(const Class& other) const;

    /// Null for an abstract class or a plain record.
    std::unique_ptr<Described> Create() const;
    void CopyFields(const void* from, void* to, const Remap& remap) const;
    Node WriteFields(const void* instance) const;

    std::string name;
    const std::type_info* type = nullptr;
    const Class* base = nullptr;
    std::unique_ptr<Described> (*create)() = nullptr;
    std::vector<Field> fields;
    std::vector<Method> methods;
    std::vector<std::function<void(void* instance, Complaints&)>> rules;
    std::string_view shorthand;
    Steps steps;
    bool isComponent = false;
    bool isAsset = false;
    bool wakesFirst = false;
    mutable bool used = false;  // this run has made an instance
};

/// Replaces what `derived` describes by all that `base` does. `toBase` turns an instance's address into its base's.
void Inherit(Class& derived, const Class& base, void* (*toBase)(void*));

inline void* AddressOf(Described& instance)
{
    return dynamic_cast<void*>(&instance);
}

inline const void* AddressOf(const Described& instance)
{
    return dynamic_cast<const void*>(&instance);
}

/// Copies the described fields between two instances of one class.
void CopyFields(const Described& from, Described& to, const Remap& remap = {});
void WalkFields(Described& instance, FieldWalker& walker);

/// Every class that has been described.
class Classes {
public:
    static Class& Declare(const std::type_info& type);
    /// Makes a class known to content by this name.
    static bool Register(const Class& type, std::string name);

    static const Class* Find(std::string_view name);
    static const Class* Find(const std::type_info& type);
    /// The registered classes, by name.
    static std::vector<const Class*> All();
};

}  // namespace nightjar
