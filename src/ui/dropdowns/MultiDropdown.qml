import Vantry

// A dropdown for several choices. Wire its `dropdown`.
DropdownBox {
    id: box

    multiple: true
    dropdown: DropdownMultiSelectable {
        _multiSelect: true
        m_Template: box.list
        m_ItemTemplate: box.row
        m_CaptionText: box.label
        m_CaptionImage: box.image
    }
}
