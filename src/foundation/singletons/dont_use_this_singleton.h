#pragma once

#include "engine/base/type_name.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace nightjar::inline Zantric {

/// The base of a manager that survives scene loads, and is made on demand if no scene holds one. Later copies destroy
/// themselves as they wake. Prefer `SingletonMono`: one made on demand has none of its authored fields.
template <class T>
class DontUseThisSingleton : public Component {
public:
    static Ref<T> Instance()
    {
        if (!instance) {
            instance = Scenes::Find<T>();
        }
        if (!instance) {
            instance = Object::Create(TypeName(typeid(T)))->template Add<T>();
        }
        return instance;
    }

    static bool IsInstance(Ref<T> candidate) { return instance == candidate; }

protected:
    /// An override runs this first, and goes on only if `IsInstance(this)`.
    void OnWake() override
    {
        T* self = static_cast<T*>(this);
        if (instance && instance != self) {
            Destroy(GetObject());
            return;
        }
        GetObject().SurviveLoads();
        instance = self;
    }

private:
    static inline Ref<T> instance;
};

}  // namespace nightjar::inline Zantric
