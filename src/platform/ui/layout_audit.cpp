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
        std::optional<size_t> own; // in m_drawn
        if (rt && (control || text || draws(o, alpha))) {
            const Rect r = rt->worldRect();
            all = Drawn{r, control || text, std::fabs(rt->localRotation()) > 0.01f,
                        !control && !text && inside(parentBox, r, m_options.tolerance)};
            checkOwn(o, r, control || text);
            own = m_drawn.size();
            m_drawn.push_back({&o, text ? inkOf(o, r) : r, all->content, all->layer, all->rotated});
        }
        std::vector<std::pair<const GameObject*, Drawn>> children;
        const Rect box = rt ? rt->worldRect() : parentBox;
        for (const auto& child : o.children())
            if (std::optional<Drawn> d = visit(*child, alpha, box))
                children.emplace_back(child.get(), *d);
        checkSiblings(children);
        if (own && !all->content && !all->layer)
            checkPanel(o, all->box, children);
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

    // Art drawn over a text or a control that it does not belong to hides it, unless a
    // layer (a window's shade, a backdrop) was drawn between them over all of the one
    // below: what lies over a shade is meant to cover what is under it.
    void checkCovered() {
        const float tol = m_options.tolerance;
        for (size_t i = 0; i < m_drawn.size(); ++i) {
            const Item& under = m_drawn[i];
            if (!under.content || under.rotated)
                continue;
            bool shaded = false;
            for (size_t j = i + 1; j < m_drawn.size() && !shaded; ++j) {
                const Item& over = m_drawn[j];
                if (over.layer && inside(under.box, over.box, tol)) {
                    shaded = !related(*under.object, *over.object);
                    continue;
                }
                if (over.content || over.rotated || related(*under.object, *over.object) ||
                    !intersect(under.box, over.box, tol))
                    continue;
                findings.push_back("covered " + under.object->path() + " by " + over.object->path() + " at " +
                                   box(under.box) + " and " + box(over.box));
            }
        }
    }

    std::vector<std::string> findings;

private:
    struct Item {
        const GameObject* object;
        Rect box;
        bool content;
        bool layer;
        bool rotated;
    };

    static bool related(const GameObject& a, const GameObject& b) {
        for (const GameObject* p = &a; p; p = p->parent())
            if (p == &b)
                return true;
        for (const GameObject* p = &b; p; p = p->parent())
            if (p == &a)
                return true;
        return false;
    }

    // A panel (art that holds texts or controls, narrower than the screen: not a bar or a
    // backdrop) frames its content; its frame may not lie in a place kept free either.
    void checkPanel(const GameObject& o, const Rect& r,
                    const std::vector<std::pair<const GameObject*, Drawn>>& children) {
        const bool holdsContent =
            std::any_of(children.begin(), children.end(), [](const auto& c) { return c.second.content; });
        if (!holdsContent || r.width >= m_screen.width - m_options.tolerance)
            return;
        for (const Rect& free : m_options.keepFree)
            if (intersect(r, free, m_options.tolerance))
                findings.push_back("under-banner " + o.path() + " at " + box(r));
    }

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
        // Wholly beyond the edges is waiting out of sight (a bar before it slides in).
        if (!inside(r, m_screen, tol) && intersect(r, m_screen, tol))
            findings.push_back("off-screen " + o.path() + " at " + box(r));
        for (const Rect& free : m_options.keepFree)
            if (intersect(r, free, tol))
                findings.push_back("under-banner " + o.path() + " at " + box(r));
        const Text* text = o.getComponent<Text>();
        if (text && text->drawn() && !text->text.empty() && m_options.measure) {
            const Fit fit = fitOf(*text, r);
            if (!fit.fits)
                findings.push_back("overflow " + o.path() + " needs " + number(fit.need.x) + "x" + number(fit.need.y) +
                                   " in " + number(r.width) + "x" + number(r.height));
        }
    }

    // What a text needs at the size it is drawn at in box `r`, and whether that fits.
    struct Fit {
        Vec2 need;
        bool fits;
    };
    Fit fitOf(const Text& text, const Rect& r) const {
        const float tol = m_options.tolerance;
        const float scale = std::fabs(text.rectTransform()->lossyScale().y);
        const auto pixels = [&](int units) {
            return static_cast<int>(std::lround(static_cast<float>(units) * (scale > 0 ? scale : 1.0f)));
        };
        const auto measure = [&](int units) { return m_options.measure(text.text, pixels(units), r.width); };
        // A line's box holds the font's gap under it, which may hang below a box made to
        // the letters' height.
        const auto fitsIn = [&](int units, Vec2 need) {
            const float lineGap = 0.25f * static_cast<float>(pixels(units));
            return need.x <= r.width + tol && need.y <= r.height + lineGap + tol;
        };
        const int units = fittedFontSize(text, [&](int u) { return fitsIn(u, measure(u)); });
        const Vec2 need = measure(units);
        return {need, fitsIn(units, need)};
    }

    // Where a text's words are drawn in its box, by its alignment: what art over the box
    // beside them does not hide.
    Rect inkOf(const GameObject& o, const Rect& r) const {
        const Text* text = o.getComponent<Text>();
        if (!text || o.getComponent<Selectable>() || !m_options.measure)
            return r;
        const Vec2 need = fitOf(*text, r).need;
        const float w = std::min(need.x, r.width), h = std::min(need.y, r.height);
        const int a = static_cast<int>(text->alignment);
        const float x = a % 3 == 0 ? r.x : a % 3 == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w;
        // Rows of the anchor run from the top; the canvas's y runs up.
        const float y = a / 3 == 0 ? r.y + r.height - h : a / 3 == 1 ? r.y + (r.height - h) / 2 : r.y;
        return {x, y, w, h};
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
    std::vector<Item> m_drawn; // in the order they are drawn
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
        audit.checkCovered();
        findings.insert(findings.end(), audit.findings.begin(), audit.findings.end());
    });
    return findings;
}

} // namespace vexo
