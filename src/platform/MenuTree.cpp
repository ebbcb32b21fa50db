/*
 * Gives MenuNode value equality and provides three factory functions for common rows. operator==
 * compares every field except activate. std::function has no equality, so two trees with the same
 * rows compare equal whatever their click handlers do.
 */
#include "platform/MenuTree.h"

namespace quorril {

bool MenuNode::operator==(const MenuNode &other) const {
    return key == other.key && text == other.text && symbol == other.symbol &&
           iconStandIn == other.iconStandIn && toolTip == other.toolTip &&
           separator == other.separator && enabled == other.enabled && children == other.children;
}

MenuNode menuSeparator() {
    MenuNode node;
    // Every separator gets the same fixed key.
    node.key = QStringLiteral("separator");
    node.separator = true;
    return node;
}

MenuNode menuText(QString key, QString text) {
    MenuNode node;
    node.key = std::move(key);
    node.text = std::move(text);
    // Text rows are disabled so they are shown but cannot be clicked.
    node.enabled = false;
    return node;
}

MenuNode menuButton(QString key, QString text, std::function<void()> activate) {
    MenuNode node;
    node.key = std::move(key);
    node.text = std::move(text);
    node.activate = std::move(activate);
    return node;
}

} // namespace quorril
