#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

struct Scene {
    std::string name;
    std::vector<Object*> roots;
};

/// Owns every object of the run. It frees them only between frames, which is why a pointer is good
/// for the length of a call.
class SceneGraph {
public:
    SceneGraph();

    /// Where new objects go.
    Scene& ActiveScene() { return scenes.front(); }
    const std::list<Scene>& LoadedScenes() const { return scenes; }
    Scene& AddScene(std::string name);
    /// Destroys all but the lasting objects and leaves one empty, active scene. Between frames only.
    void ReplaceScenes(std::string name);
    void MoveToScene(Object& root, Scene& scene);
    void MakeLasting(Object& root) { MoveToScene(root, lasting); }

    Object& Adopt(std::unique_ptr<Object> object);
    size_t ObjectCount() const { return objects.size(); }
    std::vector<Object*> ActiveObjects() const;

    void Doom(Object& object);
    void Doom(Component& component);
    void DoomLater(Object& object, float seconds);
    /// Destroys what is doomed or due. Between frames only.
    void DestroyDoomed();
    void DestroyEverything();

private:
    struct Delayed {
        Ref<Object> object;
        double due = 0;
    };

    std::vector<Object*> Roots() const;
    void DestroyObjects(const std::vector<Ref<Object>>& batch);
    void DestroyComponents(const std::vector<Ref<Component>>& batch);
    static bool RunDestroyHooks(const std::vector<Object*>& tops);
    void Free(Object& object);

    std::list<Scene> scenes;
    Scene lasting;
    std::vector<std::unique_ptr<Object>> objects;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Delayed> delayed;
};

}  // namespace engine
