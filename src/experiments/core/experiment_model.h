#pragma once

#include "engine/core/owner.h"
#include "experiments/experiments_system.h"

// A helper's handle on its experiment's model. It looks the model up at each use, so it holds across a reload.
template <class Model>
class ExperimentModel {
public:
    explicit constexpr ExperimentModel(std::string_view experimentName) : name(experimentName) {}

    // Going through the handle throws while the saves are not loaded.
    explicit operator bool() const { return Find() != nullptr; }
    Model* operator->() const {
        Model* const model = Find();
        if (!model)
            ThrowEmptyRef(typeid(Model*));
        return model;
    }

    // These then read false or 0, and change nothing.
    template <class T>
    T Get(T Model::*field) const {
        const Model* const model = Find();
        return model ? model->*field : T();
    }
    template <class T>
    void Set(T Model::*field, T value) const {
        if (Model* const model = Find())
            model->*field = value;
    }
    void Count(int Model::*counter) const { Set(counter, Get(counter) + 1); }

private:
    Model* Find() const { return ExperimentsSystem::GetExperimentData<Model>(name); }

    std::string_view name;
};
