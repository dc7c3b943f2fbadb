// Reads a window as a screen reader does: through Qt's accessibility
// interfaces, the controls a child can act on, each with its name and role.
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <ostream>
#include <tuple>
#include <vector>

#include "controls/SkinButton.h"

namespace quizorb::testing {

struct SpokenControl {
    QString name;
    QAccessible::Role role = QAccessible::NoRole;

    friend bool operator==(const SpokenControl& a, const SpokenControl& b)
    {
        return a.name == b.name && a.role == b.role;
    }
    friend bool operator<(const SpokenControl& a, const SpokenControl& b)
    {
        return std::tie(a.name, a.role) < std::tie(b.name, b.role);
    }
    friend void PrintTo(const SpokenControl& c, std::ostream* out)
    {
        *out << "{\"" << c.name.toStdString() << "\", role " << static_cast<int>(c.role) << "}";
    }
};

namespace detail {

inline bool IsControlRole(QAccessible::Role role)
{
    switch (role) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::Slider:
        case QAccessible::SpinBox:
        case QAccessible::EditableText:
        case QAccessible::ButtonMenu:
            return true;
        default:
            return false;
    }
}

inline void CollectControls(QAccessibleInterface* node, const QWidget* root, std::vector<SpokenControl>& out)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr) continue;
        const auto* widget = qobject_cast<const QWidget*>(child->object());
        if (widget != nullptr && widget != root && !widget->isVisibleTo(root)) continue;
        // Every skinned button counts, whatever role it claims.
        if (IsControlRole(child->role()) || qobject_cast<const SkinButton*>(child->object()) != nullptr)
            out.push_back({child->text(QAccessible::Name), child->role()});
        CollectControls(child, root, out);
    }
}

}  // namespace detail

// The controls under `root` that are shown, sorted by name.
inline std::vector<SpokenControl> SpokenControls(QWidget* root)
{
    std::vector<SpokenControl> controls;
    if (QAccessibleInterface* top = QAccessible::queryAccessibleInterface(root))
        detail::CollectControls(top, root, controls);
    std::sort(controls.begin(), controls.end());
    return controls;
}

// The name a screen reader says for `widget`.
inline QString SpokenName(QWidget* widget)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
    return node != nullptr ? node->text(QAccessible::Name) : QString();
}

}  // namespace quizorb::testing
