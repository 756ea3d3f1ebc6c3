#include "platform/ui/layout_audit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/text_fit.h"

namespace vexo {

namespace {

std::string number(float v) { return std::to_string(static_cast<int>(std::lround(v))); }
std::string box(const Rect& r) {
    return number(r.x) + "," + number(r.y) + " " + number(r.width) + "x" + number(r.height);
}

bool intersect(const Rect& a, const Rect& b, float tolerance) {
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > tolerance &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > tolerance;
}
bool inside(const Rect& inner, const Rect& outer, float tolerance) {
    return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance &&
           inner.x + inner.width <= outer.x + outer.width + tolerance &&
           inner.y + inner.height <= outer.y + outer.height + tolerance;
}
Rect unite(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

class Audit {
public:
    Audit(const LayoutAuditOptions& options, Rect screen) : m_options(options), m_screen(screen) {}

    // What `o` and its children draw: their box, and whether any of it is content (a text
    // or a control) rather than art. Findings of the subtree on the way.
    struct Drawn {
        Rect box;             // of the content when there is any, else of the art
        bool content = false;
        bool rotated = false;
        bool layer = false;   // it lays a picture over all its parent: a window over the rest
    };
    std::optional<Drawn> visit(const GameObject& o, float alpha, const Rect& parentBox) {
        if (!o.activeInHierarchy())
            return std::nullopt;
        for (const CanvasGroup* g : o.getComponents<CanvasGroup>())
            if (g->enabled())
                alpha = (g->ignoreParentGroups ? 1.0f : alpha) * clamp01(g->alpha);
        if (alpha < 0.02f)
            return std::nullopt;
        const RectTransform* rt = rectTransformOf(const_cast<GameObject&>(o));
        const bool control = o.getComponent<Selectable>() != nullptr;
        const bool text = isShownText(o, alpha);
        std::optional<Drawn> all;
        if (rt && (control || text || draws(o, alpha))) {
            const Rect r = rt->worldRect();
            all = Drawn{r, control || text, std::fabs(rt->localRotation()) > 0.01f,
                        !control && !text && inside(parentBox, r, m_options.tolerance)};
            checkOwn(o, r, control || text);
        }
        std::vector<std::pair<const GameObject*, Drawn>> children;
        const Rect box = rt ? rt->worldRect() : parentBox;
        for (const auto& child : o.children())
            if (std::optional<Drawn> d = visit(*child, alpha, box))
                children.emplace_back(child.get(), *d);
        checkSiblings(children);
        for (const auto& [child, d] : children) {
            if (!all) {
                all = d;
                continue;
            }
            if (d.content && !all->content)
                all->box = d.box;
            else if (d.content || !all->content)
                all->box = unite(all->box, d.box);
            all->content = all->content || d.content;
            all->layer = all->layer || d.layer;
        }
        return all;
    }

    std::vector<std::string> findings;

private:
    static bool isShownText(const GameObject& o, float alpha) {
        const Text* t = o.getComponent<Text>();
        return t && t->drawn() && !t->text.empty() && t->color.a * alpha >= 0.02f;
    }

    static bool draws(const GameObject& o, float alpha) {
        for (const Graphic* g : o.getComponents<Graphic>()) {
            if (!g->drawn() || g->color.a * alpha < 0.02f)
                continue;
            if (const auto* t = dynamic_cast<const Text*>(g); t && t->text.empty())
                continue;
            if (const auto* i = dynamic_cast<const Image*>(g); i && i->fillAmount() <= 0.0f)
                continue;
            return true;
        }
        return false;
    }

    // Art may run past the screen's edges and lie under anything; texts and controls may not.
    void checkOwn(const GameObject& o, const Rect& r, bool content) {
        if (!content)
            return;
        const float tol = m_options.tolerance;
        if (!inside(r, m_screen, tol))
            findings.push_back("off-screen " + o.path() + " at " + box(r));
        for (const Rect& free : m_options.keepFree)
            if (intersect(r, free, tol))
                findings.push_back("under-banner " + o.path() + " at " + box(r));
        const Text* text = o.getComponent<Text>();
        if (text && text->drawn() && !text->text.empty() && m_options.measure) {
            const float scale = std::fabs(text->rectTransform()->lossyScale().y);
            const auto pixels = [&](int units) {
                return static_cast<int>(std::lround(static_cast<float>(units) * (scale > 0 ? scale : 1.0f)));
            };
            const auto measure = [&](int units) { return m_options.measure(text->text, pixels(units), r.width); };
            // A line's box holds the font's gap under it, which may hang below a box made
            // to the letters' height.
            const auto fitsIn = [&](int units, Vec2 need) {
                const float lineGap = 0.25f * static_cast<float>(pixels(units));
                return need.x <= r.width + tol && need.y <= r.height + lineGap + tol;
            };
            const int units = fittedFontSize(*text, [&](int u) { return fitsIn(u, measure(u)); });
            const Vec2 need = measure(units);
            if (!fitsIn(units, need))
                findings.push_back("overflow " + o.path() + " needs " + number(need.x) + "x" + number(need.y) +
                                   " in " + number(r.width) + "x" + number(r.height));
        }
    }

    // Siblings that both carry content and are laid out square; a rotated one's box is
    // larger than what it draws.
    void checkSiblings(const std::vector<std::pair<const GameObject*, Drawn>>& children) {
        const float tol = m_options.tolerance;
        for (size_t i = 0; i < children.size(); ++i)
            for (size_t j = i + 1; j < children.size(); ++j) {
                const Drawn& da = children[i].second;
                const Drawn& db = children[j].second;
                if (!da.content || !db.content || da.rotated || db.rotated || da.layer || db.layer)
                    continue;
                const Rect& a = da.box;
                const Rect& b = db.box;
                if (intersect(a, b, tol) && !inside(a, b, tol) && !inside(b, a, tol))
                    findings.push_back("overlap " + children[i].first->path() + " and " +
                                       children[j].first->name() + " at " + box(a) + " and " + box(b));
            }
    }

    const LayoutAuditOptions& m_options;
    Rect m_screen;
};

} // namespace

Vec2 roughTextSize(std::string_view text, int fontSize, float wrapWidth) {
    const float charWidth = 0.6f * static_cast<float>(fontSize);
    const float lineHeight = 1.17f * static_cast<float>(fontSize);
    float widest = 0.0f;
    int lines = 0;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        float line = 0.0f;
        ++lines;
        size_t word = start;
        while (word < end) {
            const size_t space = std::min(text.find(' ', word), end);
            const float w = static_cast<float>(space - word) * charWidth;
            if (line > 0.0f && line + charWidth + w > wrapWidth) {
                widest = std::max(widest, line);
                ++lines;
                line = w;
            } else {
                line += (line > 0.0f ? charWidth : 0.0f) + w;
            }
            word = space + 1;
        }
        widest = std::max(widest, line);
        start = end + 1;
    }
    return {widest, static_cast<float>(lines) * lineHeight};
}

std::vector<std::string> auditLayout(Engine& engine, const LayoutAuditOptions& options) {
    std::vector<std::string> findings;
    engine.forEachRoot([&](GameObject& root) {
        if (!root.activeInHierarchy() || !root.getComponent<Canvas>())
            return;
        const RectTransform* rt = rectTransformOf(root);
        Audit audit(options, rt ? rt->worldRect() : Rect{});
        audit.visit(root, 1.0f, rt ? rt->worldRect() : Rect{});
        findings.insert(findings.end(), audit.findings.begin(), audit.findings.end());
    });
    return findings;
}

} // namespace vexo
