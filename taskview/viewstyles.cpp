/*
 * Keeps everything that differs between view styles in one constant table and looks rows up by
 * style value. The table is built on the first call of rows() and lives until the program ends, so
 * references handed out by either function stay valid.
 */
#include "viewstyles.h"

#include <algorithm>

const std::vector<ViewStyleRow> &ViewStyles::rows()
{
    using W = AIActionMapWidget;
    // style, node scene, row layout, sizing, draws a map, lists rows,
    // View menu commands without and with note previews
    static const std::vector<ViewStyleRow> table = {
        {W::XA_MapStyleMindMap, "ItemViewBasic.qml", &RowLayouts::placeMindMap, &W::sizeTreeMap, true, false,
         "Task Map", "Task Map with Preview"},
        {W::XA_MapStyleWBS, "ItemViewBasic.qml", &RowLayouts::placeWBS, &W::sizeTreeMap, true, false,
         "Task WBS", "Task WBS with Preview"},
        {W::XA_MapStyleList, "ItemViewTree.qml", &RowLayouts::placeList, &W::sizeListMap, false, true,
         "Task List", "Task List with Preview"},
        {W::XA_MapStyleDashboard, "ItemViewTree.qml", &RowLayouts::placePanelRows, &W::sizeDashboardMap, false,
         false, nullptr, nullptr},
    };
    return table;
}

const ViewStyleRow &ViewStyles::of(int style)
{
    // A linear search, run a second time for the list style when the first finds nothing. That
    // second result is dereferenced unchecked, so the list's row has to stay in the table.
    const std::vector<ViewStyleRow> &table = rows();
    const auto find = [&table](int value) {
        return std::find_if(table.cbegin(), table.cend(),
                            [value](const ViewStyleRow &row) { return row.style == value; });
    };
    const auto row = find(style);
    return *(row != table.cend() ? row : find(AIActionMapWidget::XA_MapStyleList));
}
