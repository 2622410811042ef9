#pragma once

// What a person sees wrong on a screen without reading a line of QML: words that run out of
// their box, controls lying over one another, a scroll bar over what it scrolls.

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

#include <functional>

namespace lumaro::test {

inline bool isA(const QQuickItem* item, const char* className) {
    return item->inherits(className);
}

// Seen at all: visible, not faded out, with a size, and not cut away by a clipping ancestor.
inline QRectF shownRect(const QQuickItem* item) {
    QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    qreal opacity = 1;
    for (const QQuickItem* i = item; i; i = i->parentItem()) {
        if (!i->isVisible()) return {};
        opacity *= i->opacity();
        if (i != item && i->clip())
            r = r.intersected(i->mapRectToScene(QRectF(0, 0, i->width(), i->height())));
    }
    if (opacity < 0.05 || r.width() < 1 || r.height() < 1) return {};
    return r;
}

// Where a text's words are drawn: its box narrowed to the words, at the side its alignment puts
// them (a mirrored layout flips a left alignment).
inline QRectF wordsRect(const QQuickItem* item, const QRectF& shown) {
    const qreal w = qMin(item->property("contentWidth").toReal(), item->width());
    const qreal h = qMin(item->property("contentHeight").toReal(), item->height());
    const int horizontal = item->property("effectiveHorizontalAlignment").toInt();
    const int vertical = item->property("verticalAlignment").toInt();
    const qreal x = horizontal & Qt::AlignRight     ? item->width() - w
                    : horizontal & Qt::AlignHCenter ? (item->width() - w) / 2
                                                    : 0;
    const qreal y = vertical & Qt::AlignBottom    ? item->height() - h
                    : vertical & Qt::AlignVCenter ? (item->height() - h) / 2
                                                  : 0;
    return item->mapRectToScene(QRectF(x, y, w, h)).intersected(shown);
}

// A name a failure can be read by: the object name or the words, else the type and place.
inline QString describe(const QQuickItem* item) {
    QString type = QString::fromLatin1(item->metaObject()->className()).section("_QML", 0, 0);
    QString what = item->objectName();
    if (what.isEmpty()) what = item->property("text").toString().left(40);
    if (what.isEmpty()) {
        for (const QQuickItem* p = item->parentItem(); p && what.isEmpty(); p = p->parentItem())
            what = p->objectName();
        what = "in " + what;
    }
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QString("%1 \"%2\" at %3,%4 %5x%6")
        .arg(type, what)
        .arg(r.x(), 0, 'f', 0)
        .arg(r.y(), 0, 'f', 0)
        .arg(r.width(), 0, 'f', 0)
        .arg(r.height(), 0, 'f', 0);
}

inline void eachItem(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    if (!item->isVisible()) return;
    visit(item);
    for (QQuickItem* child : item->childItems())
        eachItem(child, visit);
}

inline bool isModalPopupItem(const QQuickItem* item) {
    if (!isA(item, "QQuickPopupItem")) return false;
    const QObject* popup = item->parent();
    return popup && popup->property("modal").toBool();
}

// The layer an item is drawn in: the modal dialog that holds it, or an overlay that covers the
// page (it says so with a `coversWindow` property), else the page itself (null). A card that
// floats without a backdrop (a banner) lies on the page and must leave its words and controls free.
inline const QQuickItem* layerOf(const QQuickItem* item) {
    for (const QQuickItem* i = item->parentItem(); i; i = i->parentItem()) {
        // A snack floats over everything for a few seconds by design: a layer of its own.
        if (isModalPopupItem(i) || i->objectName() == QLatin1String("snackCard")) return i;
        if (i->metaObject()->indexOfProperty("coversWindow") >= 0) return i;
    }
    return nullptr;
}

// The floating card (non-modal popup) an item belongs to, or null.
inline const QQuickItem* floatingCardOf(const QQuickItem* item) {
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (isA(i, "QQuickPopupItem")) return isModalPopupItem(i) ? nullptr : i;
    return nullptr;
}

// Texts whose words do not fit: wider than their box while they neither elide nor wrap, a word
// longer than a wrapping box, or words that run out of the tile, card or chip drawn around them.
inline QStringList clippedTexts(QQuickWindow* window) {
    QStringList found;
    eachItem(window->contentItem(), [&](QQuickItem* item) {
        if (!isA(item, "QQuickText") || item->property("text").toString().trimmed().isEmpty()) return;
        const QRectF shown = shownRect(item);
        if (shown.isEmpty()) return;
        const bool elides = item->property("elide").toInt() != 0;
        const bool wraps = item->property("wrapMode").toInt() != 0;
        const qreal width = item->width();
        if (!elides && !wraps && item->implicitWidth() > width + 1) {
            found << "runs out of its box: " + describe(item);
            return;
        }
        if (wraps && !elides && item->property("contentWidth").toReal() > width + 1) {
            found << "a word wider than its box: " + describe(item);
            return;
        }
        // The nearest drawn box around it (a filled or outlined rectangle) holds it.
        for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
            if (!isA(p, "QQuickRectangle")) continue;
            const QColor fill = p->property("color").value<QColor>();
            const QObject* border = p->property("border").value<QObject*>();
            const bool outlined = border && border->property("width").toReal() > 0;
            if (fill.alpha() == 0 && !outlined) continue;
            const QRectF box = p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
            const qreal inked = qMin(width, item->implicitWidth());
            const int align = item->property("effectiveHorizontalAlignment").toInt();
            const qreal from = align == Qt::AlignRight     ? width - inked
                               : align == Qt::AlignHCenter ? (width - inked) / 2
                                                           : 0;
            const QRectF words = item->mapRectToScene(QRectF(from, 0, inked, item->height()));
            if (words.left() < box.left() - 1 || words.right() > box.right() + 1)
                found << "runs out of " + describe(p) + ": " + describe(item);
            break;
        }
    });
    return found;
}

// What a person can press, type into or drag: buttons, mouse areas, fields, scroll bars. Flickables
// are the ground things stand on, not things.
inline bool interactive(const QQuickItem* item) {
    // Words take a press only for their links.
    if (isA(item, "QQuickFlickable") || isA(item, "QQuickPopupItem") || isA(item, "QQuickOverlay") ||
        isA(item, "QQuickText"))
        return false;
    if (!item->isEnabled()) return false;
    if (item->acceptedMouseButtons() != Qt::NoButton || isA(item, "QQuickTextInput") ||
        isA(item, "QQuickTextEdit") || isA(item, "QQuickAbstractButton"))
        return true;
    // A tap handler makes its item a control.
    for (const QObject* child : item->children())
        if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool()) return true;
    return false;
}

inline bool isAncestor(const QQuickItem* a, const QQuickItem* b) {
    for (const QQuickItem* i = b->parentItem(); i; i = i->parentItem())
        if (i == a) return true;
    return false;
}

inline bool fillsParent(const QQuickItem* item) {
    const QQuickItem* p = item->parentItem();
    if (!p) return false;
    const QRectF mine = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF theirs = p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
    return mine.adjusted(-2, -2, 2, 2).contains(theirs);
}

// Interactive items of one layer that lie over one another, and scroll bars that lie over words
// or controls of what they scroll. A modal backdrop and a window-wide catcher are not controls.
inline QStringList overlaps(QQuickWindow* window) {
    struct Hit {
        QQuickItem* item;
        QRectF rect;
        const QQuickItem* layer;
    };
    QList<Hit> hits;
    QList<Hit> bars;
    QList<Hit> texts;
    const QRectF whole(0, 0, window->width(), window->height());
    eachItem(window->contentItem(), [&](QQuickItem* item) {
        const QRectF r = shownRect(item);
        if (r.isEmpty()) return;
        if (isA(item, "QQuickScrollBar")) {
            if (item->property("size").toReal() < 1) bars << Hit{item, r, layerOf(item)};
            return;
        }
        if (isA(item, "QQuickText") && !item->property("text").toString().trimmed().isEmpty())
            texts << Hit{item, r, layerOf(item)};
        if (!interactive(item)) return;
        if (r.width() >= whole.width() - 1 && r.height() >= whole.height() - 1) return;
        hits << Hit{item, r, layerOf(item)};
    });
    QStringList found;
    const auto over = [](const QRectF& a, const QRectF& b) {
        const QRectF i = a.intersected(b);
        return i.width() > 2 && i.height() > 2;
    };
    for (int i = 0; i < hits.size(); ++i)
        for (int j = i + 1; j < hits.size(); ++j) {
            const Hit& a = hits[i];
            const Hit& b = hits[j];
            if (a.layer != b.layer || !over(a.rect, b.rect)) continue;
            if (isAncestor(a.item, b.item) || isAncestor(b.item, a.item)) continue;
            // A press area spread over its whole card, under the card's own controls.
            if ((fillsParent(a.item) && isAncestor(a.item->parentItem(), b.item)) ||
                (fillsParent(b.item) && isAncestor(b.item->parentItem(), a.item)))
                continue;
            found << "overlap: " + describe(a.item) + " / " + describe(b.item);
        }
    // A control lies over words that are not its own: its parent does not hold them (a mouse area
    // spread over its card's labels is that card's own).
    for (const Hit& h : hits)
        for (const Hit& t : texts) {
            if (h.layer != t.layer || !over(h.rect, t.rect)) continue;
            const QQuickItem* holder = h.item->parentItem();
            if (!holder || isAncestor(holder, t.item) || isAncestor(t.item, h.item)) continue;
            found << "control over words: " + describe(h.item) + " / " + describe(t.item);
        }
    // Words drawn over other words of the same layer (a row left where a mirrored layout moved
    // its neighbour).
    for (int i = 0; i < texts.size(); ++i)
        for (int j = i + 1; j < texts.size(); ++j) {
            const Hit& a = texts[i];
            const Hit& b = texts[j];
            if (a.layer != b.layer || !over(a.rect, b.rect)) continue;
            if (isAncestor(a.item, b.item) || isAncestor(b.item, a.item)) continue;
            if (over(wordsRect(a.item, a.rect), wordsRect(b.item, b.rect)))
                found << "words over words: " + describe(a.item) + " / " + describe(b.item);
        }
    // A floating card covers nothing of the page.
    QList<const QQuickItem*> cards;
    for (const QList<Hit>* list : {&hits, &texts})
        for (const Hit& h : *list)
            if (const QQuickItem* card = floatingCardOf(h.item); card && !cards.contains(card)) cards << card;
    for (const QQuickItem* card : cards) {
        const QRectF r = shownRect(card);
        for (const QList<Hit>* list : {&hits, &texts})
            for (const Hit& h : *list)
                if (!h.layer && !floatingCardOf(h.item) && over(r, h.rect))
                    found << "floating card over: " + describe(h.item);
    }
    for (const Hit& bar : bars) {
        const QQuickItem* scrolled = bar.item->parentItem();
        for (const QList<Hit>* list : {&hits, &texts})
            for (const Hit& h : *list) {
                if (h.layer != bar.layer || h.item == bar.item || !over(bar.rect, h.rect)) continue;
                if (isAncestor(bar.item, h.item)) continue;
                if (scrolled && !isAncestor(scrolled, h.item)) continue;
                found << "scroll bar over: " + describe(h.item);
            }
    }
    return found;
}

// The faults of a window that has settled: a card that has just opened lays itself out over a
// frame or two, so what is still wrong after a second is wrong.
inline QStringList settledLayoutFaults(QQuickWindow* window, int timeoutMs = 1000) {
    QStringList faults = clippedTexts(window) + overlaps(window);
    QElapsedTimer clock;
    clock.start();
    while (!faults.isEmpty() && clock.elapsed() < timeoutMs) {
        QTest::qWait(50);
        faults = clippedTexts(window) + overlaps(window);
    }
    return faults;
}

} // namespace lumaro::test
