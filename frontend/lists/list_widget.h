// What the list code asks of a list widget (the picture list and the text list). The widgets
// register themselves; the list code refills the one in use, reads and sets its position.
#pragma once

#include <string>

class IListWidget {
public:
    virtual ~IListWidget() = default;

    virtual void RemoveAll() = 0;
    // KEY is what the widget reports as the selection; VALUE is the text shown.
    virtual void AddItem(const std::string& key, const std::string& value) = 0;
    virtual int GetCount() const = 0;
    // The selected row, counted from the first visible entry.
    virtual int GetSelectedRow() const = 0;
    virtual void SetSelectedRow(int row) = 0;
    // Index of the first visible entry.
    virtual int GetTop() const = 0;
    virtual void SetTop(int top) = 0;
    // The layout keeps the selection on a fixed row.
    virtual bool IsSelectionFixed() const = 0;
    // Key of the selected item; "" when nothing is selected.
    virtual std::string GetSelectedKey() const = 0;
};

// The picture list (g_MarqueeList) and the game text list (g_GameTextList); either may be null.
void SetListWidgets(IListWidget* marquee_list, IListWidget* text_list);
IListWidget* MarqueeListWidget();
IListWidget* GameTextListWidget();
// The widget showing the game list: the picture list in picture-list mode, else the text list.
IListWidget* ActiveListWidget();
