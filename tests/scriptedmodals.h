// A scripted modal seam for one test: each dialog the code under test runs
// takes the next step, which may drive the dialog and answers its result; a
// dialog without a step is cancelled. The old seam returns at the end.
#pragma once

#include "testutil.h"

#include <deque>
#include <functional>

class ScriptedModals {
public:
    using Step = std::function<int(QWidget* dialog)>;
    ScriptedModals() : FOld(Application->ModalRunner)
    {
        Application->ModalRunner = [this](QWidget* dialog) {
            ModalDialogs() << dialog;
            if (FSteps.empty())
                return 2;
            Step step = std::move(FSteps.front());
            FSteps.pop_front();
            return step(dialog);
        };
    }
    ~ScriptedModals() { Application->ModalRunner = FOld; }
    ScriptedModals(const ScriptedModals&) = delete;
    ScriptedModals& operator=(const ScriptedModals&) = delete;
    void Then(Step step) { FSteps.push_back(std::move(step)); }
    bool Done() const { return FSteps.empty(); }

private:
    std::function<int(QWidget*)> FOld;
    std::deque<Step> FSteps;
};
