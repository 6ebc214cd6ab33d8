#pragma once
// A row of page indicators: one toggle per page, copies of a template toggle,
// the current page's switched on. Switching the others off is the job of the
// toggles' group, which the copies share with the template.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/ui/toggle.h"

class PageControl : public engine::Component {
public:
    engine::Handle<engine::Toggle> indicatorBase;  // the placed template, hidden on creation
    engine::Template indicatorTemplate;            // builds a copy of indicatorBase
    std::vector<engine::Handle<engine::Toggle>> indicators;

    // Adds switched-off copies up to n, or destroys indicators from the last down to index n.
    void SetNumberOfPages(int n);
    // Switches on the indicator of `index`; an index outside the row does nothing.
    void SetCurrentPage(int index);

protected:
    void awake() override;
};
