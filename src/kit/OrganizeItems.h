#pragma once

#include <QUuid>

class ViewController;

// What the shared reorder-and-remove screen organises.
enum class OrganizeDataType { habit, reason, reward, investment };

// Opens the reorder-and-remove screen over `from` for the habits (no habit id) or for one
// habit's reasons, rewards or investments. The screen itself lives with the habit screens;
// callers in any screen folder reach it through here.
class OrganizeItems {
public:
    static ViewController* openOrganizeItems(ViewController* from, OrganizeDataType dataType,
                                             const QUuid& habitId = {});
};
