// temporary look-around main, not committed
#include <emscripten/emscripten.h>
#include <memory>
#include "calibration/calibration_layout.h"
#include "calibration/calibration_window.h"
#include "entry/segment_entry_layout.h"
#include "entry/segment_entry_window.h"
#include "plot/plot_layout.h"
#include "plot/plot_window.h"
#include "shell/title_card.h"
#include "shell/title_card_layout.h"
#include "shell/web/page_colours.h"
#include "shell/web/page_events.h"
#include "shell/web/page_glue.h"
#include "shell/web/web_form.h"
#include "shell/web/web_runtime.h"
using namespace catena;
struct Site { std::unique_ptr<WebForm> form; std::unique_ptr<WebRuntime> rt; FormEvents ev; };
struct P : PageListener {
  Site s[4];
  std::unique_ptr<TitleCard> t; std::unique_ptr<CalibrationWindow> c; std::unique_ptr<SegmentEntryWindow> e; std::unique_ptr<PlotWindow> p;
  void Make(FormId id, const FormLayout& l, const TitleDocument* d=nullptr) {
    auto& x = s[int(id)]; x.form = std::make_unique<WebForm>(id, l, d);
    x.rt = std::make_unique<WebRuntime>(*x.form, [this](FormId f){ Show(f);}, []{ catena_page_ended(); });
  }
  void Ensure(FormId id) {
    if (s[int(id)].form) return;
    switch (id) {
      case FormId::Form1: Make(id, kForm1Layout, &kTitleDocument); t = std::make_unique<TitleCard>(*s[0].rt); s[0].ev = t->Events(); break;
      case FormId::Form2: Make(id, kForm2Layout); c = std::make_unique<CalibrationWindow>(*s[1].rt); s[1].ev = c->Events(); break;
      case FormId::Form3: Make(id, kForm3Layout); e = std::make_unique<SegmentEntryWindow>(*s[2].rt); s[2].ev = e->Events(); break;
      case FormId::Form4: Ensure(FormId::Form2); Ensure(FormId::Form3); Make(id, kForm4Layout); p = std::make_unique<PlotWindow>(*s[3].rt, c->Incr, e->segments, e->Miocolor); s[3].ev = p->Events(); break;
    }
  }
  void Show(FormId id) { Ensure(id); catena_page_show(int(id)); auto a = s[int(id)].ev.activate; if (a) emscripten_async_call([](void* f){ (*static_cast<std::function<void()>*>(f))(); }, &s[int(id)].ev.activate, 0); }
  void Clicked(FormId f, int c) override { auto& x = s[int(f)]; auto name = x.form->Spec(c).name; for (auto& [n, h] : x.ev.clicks) if (n == name) x.rt->RunClick(n, h); }
  void Changed(FormId f, int c) override { auto& x = s[int(f)]; auto name = x.form->Spec(c).name; for (auto& [n, h] : x.ev.changes) if (n == name) h(); }
  void FocusMoved(std::optional<FormId>) override {}
  void Frame() override { for (auto& x : s) if (x.form) x.form->Drawing().Present(); }
  void Resized() override { for (auto& x : s) if (x.form) x.form->Drawing().FitClientArea(); }
};
int main() {
    catena_page_colours(page_colours::Packed(page_colours::kWindow), page_colours::Packed(page_colours::kWindowText), page_colours::Packed(page_colours::kDark), page_colours::Packed(page_colours::kHighlightedText));
    static P p; ListenToPage(&p); p.Show(FormId::Form1);
    emscripten_exit_with_live_runtime();
}
