#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// A page of the coins panel.
class StorePanel : public engine::Component {
public:
    /// The page's root, switched on while the page shows.
    engine::Ref<engine::GameObject> Panel;

    virtual void ShowPanel() {
        if (engine::GameObject* page = Panel.Get()) page->SetActive(true);
    }
    virtual void ClosePanel() {
        if (engine::GameObject* page = Panel.Get()) page->SetActive(false);
    }
};
